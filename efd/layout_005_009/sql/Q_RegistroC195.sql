/* The book observations of the invoice (none for situations 02 to 05 and exits of model 65),
   under the code that 0460 gives them: the last six digits of the observation key; a blank text
   is no observation. One execution serves a batch of invoices, invoice by invoice. */
SELECT /*PRG# 8819*/ 'C195' reg,
       lpad(right(CAST(o.id_observacao_livro AS varchar), 6), 6, '0') cod_obs,
       substr(trim(translate(o.descricao, E'\r\n', '  ')), 1, 247) txt_compl,
       o.id_nota_fiscal
  FROM telva_fis.observacao_livro o
 WHERE o.id_nota_fiscal = ANY(:id_nota_fiscal)
   AND telva_fis.efd_observacao_com_texto(o.descricao)
   AND EXISTS (SELECT 1
                 FROM telva_nfe.v_item_nota_fiscal v
                WHERE v.id_nota_fiscal = o.id_nota_fiscal
                  AND v.cod_sit NOT IN ('02', '03', '04', '05')
                  AND NOT (v.tipo_documento = 1 AND trim(v.modelo) = '65'))
 ORDER BY o.id_nota_fiscal, o.id_observacao_livro
