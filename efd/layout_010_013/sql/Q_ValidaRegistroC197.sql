/* Entry items of the period with a rate differential whose entry category has no adjustment
   code, of a company that writes C197: the notes whose C197 carries no code (a note without a
   book observation has C197 lines too, under the observation the file generates). One row per
   item and observation, or per item when the note has no observation. */
SELECT /*PRG# 8819*/ e.sequencial_nota sequencial_nota_entrada
  FROM (SELECT e.sequencial_nota, e.id_nota_fiscal, e.id_item_nota, c.codigo_ajuste_dif_aliquota
#include entradas_difal_c197
       ) e
  LEFT JOIN telva_fis.observacao_livro ol ON ol.id_nota_fiscal = e.id_nota_fiscal
                                        AND telva_fis.efd_observacao_com_texto(ol.descricao)
 WHERE NULLIF(e.codigo_ajuste_dif_aliquota, '') IS NULL
 ORDER BY e.sequencial_nota, e.id_item_nota, ol.id_observacao_livro
