/* The hanging carcasses that went back into a K260 product: the carcass items quartered into
   batches of the product by its order in its range; per carcass item the weight of those batches.
   The source has no company condition. */
WITH lotes AS (
  SELECT DISTINCT q.codigo_produto, b.id_lote_entrada, b.peso
    FROM telva_pcp.quarteio q
    JOIN telva_pcp.lote_entrada b ON b.id_lote_entrada = q.id_lote_entrada
   WHERE b.id_tabela_pcp = :id_tabela_pcp
#include consumo_k265_carcacas
