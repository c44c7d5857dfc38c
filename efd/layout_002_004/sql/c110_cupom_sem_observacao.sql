-- The invoices among the query's own `notas` (id_nota_fiscal) of situations other than 02 to 05
-- that have no observation of their own and refer to a fiscal-printer coupon (an equipment of
-- neither CF-e nor NFC-e; one without model counts as 55): C110 stands for each with this text,
-- under the invoice's code, so that its C114 lines (or the report of a coupon without number or
-- date) have their parent, and 0450 lists the text.
SELECT n.id_nota_fiscal,
       lpad(right(CAST(n.id_nota_fiscal AS varchar), 6), 6, '0') cod_inf,
       CAST('CUPOM FISCAL REFERENCIADO' AS varchar) txt
  FROM telva_nfe.nota_fiscal n
 WHERE n.id_nota_fiscal IN (SELECT s.id_nota_fiscal FROM notas s)
   AND NOT COALESCE(telva_fis.efd_observacao_com_texto(n.observacoes), false)
   AND EXISTS (SELECT 1 FROM telva_fis.efd_cupom_referenciado(n.id_nota_fiscal) c
                WHERE COALESCE(c.cod_mod, '55') NOT IN ('59', '65'))
   AND EXISTS (SELECT 1 FROM telva_nfe.v_item_nota_fiscal i
                WHERE i.id_nota_fiscal = n.id_nota_fiscal AND i.cod_sit NOT IN ('02', '03', '04', '05'))
