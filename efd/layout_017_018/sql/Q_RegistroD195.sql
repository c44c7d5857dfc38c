/* The book observations of the transport document under the codes that 0460 lists for their
   texts: the ordinary ones (a document of situations 02 to 05 has none) and those of its CAT 66
   adjustments; layout 017 knows no CAT 66 adjustment, so there each is an ordinary observation.
   The adjustments of the document itself (rate differential, Fundersul) follow the first
   line only (primeira); those of a CAT 66 observation follow its own line. */
SELECT /*PRG# 8819*/ 'D195' reg,
       t.codigo cod_obs,
       t.texto txt_compl,
       o.id_nota_fiscal,
       o.id_observacao_livro,
       CASE WHEN row_number() OVER (ORDER BY t.codigo, o.id_observacao_livro) = 1 THEN 1 ELSE 0 END primeira
  FROM (SELECT ol.id_nota_fiscal, ol.id_observacao_livro, telva_nfe.efd_texto(ol.descricao) texto
          FROM telva_fis.observacao_livro ol
         WHERE ol.id_nota_fiscal = :id_nota_fiscal
           AND ol.descricao IS NOT NULL
           AND ((EXISTS (SELECT 1
                           FROM telva_nfe.v_item_nota_fiscal i
                          WHERE i.id_nota_fiscal = ol.id_nota_fiscal
                            AND i.cod_sit NOT IN ('02', '03', '04', '05'))
                 AND (CAST(:leiaute AS varchar) = '017'
                      OR NOT EXISTS (SELECT 1
                                       FROM telva_nfe.nota_fiscal_ajuste a
                                      WHERE a.id_nota_fiscal = ol.id_nota_fiscal
                                        AND a.id_observacao_livro = ol.id_observacao_livro
                                        AND a.tipo_ajuste = 'PC')))
                OR (CAST(:leiaute AS varchar) <> '017'
                    AND EXISTS (SELECT 1
                                  FROM telva_nfe.nota_fiscal_ajuste a
                                 WHERE a.id_nota_fiscal = ol.id_nota_fiscal
                                   AND a.id_observacao_livro = ol.id_observacao_livro
                                   AND a.tipo_ajuste = 'PC')))) o
  JOIN telva_nfe.efd_texto_complementar t ON t.tipo = '0460' AND t.texto = o.texto
 ORDER BY t.codigo, o.id_observacao_livro
