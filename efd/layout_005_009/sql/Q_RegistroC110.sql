/* The observation of the invoice (none for situations 02 to 05 and for exits of model 65), under
   the code that 0450 gives it: the last six digits of the invoice key. One execution serves a
   batch of invoices, invoice by invoice. */
SELECT DISTINCT /*PRG# 8819*/ 'C110' reg,
       lpad(right(CAST(v.id_nota_fiscal AS varchar), 6), 6, '0') cod_inf,
       substr(trim(v.observacoes), 1, 247) txt_compl,
       v.id_nota_fiscal
  FROM telva_nfe.v_item_nota_fiscal v
 WHERE v.id_nota_fiscal = ANY(:id_nota_fiscal)
   AND v.cod_sit NOT IN ('02', '03', '04', '05')
   AND NOT (v.tipo_documento = 1 AND trim(v.modelo) = '65')
   AND telva_fis.efd_observacao_com_texto(v.observacoes)
 ORDER BY v.id_nota_fiscal
