/* The book observations of a document that is not cancelled (exits of model 65 have none), under
   the code that 0460 gives each: the last six digits of its key. From layout 012 on line breaks
   become blanks; before, the trimmed text keeps its line feeds. One execution serves a batch of
   documents, document by document. */
SELECT /*PRG# 8819*/ 'C195' reg,
       to_char(mod(o.id_observacao_livro, 1000000), 'FM000000') cod_inf,
       CASE WHEN CAST(:leiaute AS varchar) IN ('010', '011') THEN substr(replace(trim(o.descricao), chr(13), ' '), 1, 247)
            ELSE substr(replace(replace(o.descricao, chr(13), ' '), chr(10), ' '), 1, 247) END txt_compl,
       o.id_nota_fiscal
  FROM telva_fis.observacao_livro o
 WHERE o.id_nota_fiscal = ANY(:id_nota_fiscal)
   AND o.descricao IS NOT NULL
   AND EXISTS (SELECT 1
                 FROM telva_nfe.v_item_nota_fiscal v
                WHERE v.id_nota_fiscal = o.id_nota_fiscal
                  AND v.cod_sit NOT IN ('02', '03', '04', '05')
                  AND (v.tipo_documento = 0 OR trim(v.modelo) <> '65'))
 ORDER BY o.id_nota_fiscal, o.id_observacao_livro
