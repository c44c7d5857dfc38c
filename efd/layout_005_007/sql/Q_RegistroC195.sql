/* The book observations of a document that is not cancelled, under the code that 0460 gives
   each: the last six digits of its key; a blank text is no observation. The trimmed text keeps
   its line feeds. */
SELECT /*PRG# 8819*/ 'C195' reg,
       to_char(mod(o.id_observacao_livro, 1000000), 'FM000000') cod_inf,
       substr(replace(trim(o.descricao), chr(13), ' '), 1, 247) txt_compl,
       o.id_nota_fiscal
  FROM telva_fis.observacao_livro o
 WHERE o.id_nota_fiscal = :id_nota_fiscal
   AND telva_fis.efd_observacao_com_texto(o.descricao)
   AND EXISTS (SELECT 1
                 FROM telva_nfe.v_item_nota_fiscal v
                WHERE v.id_nota_fiscal = o.id_nota_fiscal
                  AND v.cod_sit NOT IN ('02', '03', '04', '05'))
 ORDER BY o.id_observacao_livro
