/* The hanging carcasses the joint production consumed in the K290 range: the carcass items
   quartered into batches, of joint orders, of the joint products of this run (key 92); per carcass
   item the weight of those batches. The source has no company condition. */
WITH lotes AS (
  SELECT DISTINCT q.codigo_produto, b.id_lote_entrada, b.peso
    FROM telva_pcp.quarteio q
    JOIN telva_pcp.lote_entrada b ON b.id_lote_entrada = q.id_lote_entrada
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = b.id_tabela_pcp
   WHERE t.producao_conjunta = 1
#include consumo_k292_carcacas
