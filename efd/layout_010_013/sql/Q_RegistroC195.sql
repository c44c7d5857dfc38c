/* The book observations of a document that is not cancelled (exits of model 65 have none), under
   the code that 0460 gives each: the last six digits of its key; a blank text is no observation.
   From layout 012 on line breaks become blanks; before, the trimmed text keeps its line feeds. An
   entry whose adjustments have no observation to stand under gets the rate-differential text the
   file generates for it under the code that 0460 lists, so that its C197 lines are in the file
   as the settlement counts them. One execution serves a batch of documents, document by
   document; primeira marks the first line of each, which C197 follows. */
SELECT /*PRG# 8819*/ 'C195' reg, o.cod_inf, o.txt_compl, o.id_nota_fiscal,
       -- the document's first line, which its adjustments (C197) follow
       CASE WHEN row_number() OVER (PARTITION BY o.id_nota_fiscal ORDER BY o.id_observacao_livro) = 1 THEN 1 ELSE 0 END primeira
  FROM (SELECT to_char(mod(ob.id_observacao_livro, 1000000), 'FM000000') cod_inf,
               CASE WHEN CAST(:leiaute AS varchar) IN ('010', '011') THEN substr(replace(trim(ob.descricao), chr(13), ' '), 1, 247)
                    ELSE substr(replace(replace(ob.descricao, chr(13), ' '), chr(10), ' '), 1, 247) END txt_compl,
               ob.id_nota_fiscal, ob.id_observacao_livro
          FROM telva_fis.observacao_livro ob
         WHERE ob.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND telva_fis.efd_observacao_com_texto(ob.descricao)
           AND EXISTS (SELECT 1
                         FROM telva_nfe.v_item_nota_fiscal v
                        WHERE v.id_nota_fiscal = ob.id_nota_fiscal
                          AND v.cod_sit NOT IN ('02', '03', '04', '05')
                          AND (v.tipo_documento = 0 OR trim(v.modelo) <> '65'))
        UNION ALL
        SELECT g.cod_obs, g.txt, n.id_nota_fiscal, 0
          FROM telva_nfe.nota_fiscal n
         CROSS JOIN LATERAL telva_fis.efd010_observacao_gerada(n.id_nota_fiscal, CAST(:leiaute AS varchar)) g
         WHERE n.id_nota_fiscal = ANY(:id_nota_fiscal)
           -- an item with a rate differential or a Fundersul, without which nothing is generated
           -- (their indexes are small)
           AND (EXISTS (SELECT 1 FROM telva_nfe.item_nota i
                         WHERE i.id_nota_fiscal = n.id_nota_fiscal AND i.diferencial_aliquota_icms > 0)
                OR EXISTS (SELECT 1 FROM telva_nfe.item_nota i
                            WHERE i.id_nota_fiscal = n.id_nota_fiscal AND i.valor_fundersul > 0))) o
 ORDER BY o.id_nota_fiscal, o.id_observacao_livro
