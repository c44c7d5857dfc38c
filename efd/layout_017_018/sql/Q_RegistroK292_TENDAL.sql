/* The carcass quarters turned into batches, in the K290 range, of the products the joint
   production of this run made (key 92), by joint orders on the lines of the file: per carcass species
   product, the weight of those batches. */
WITH lotes AS (
  SELECT DISTINCT q.codigo_produto, b.id_lote_entrada, b.peso
    FROM telva_pcp.quarteio q
    JOIN telva_pcp.lote_entrada b ON b.id_lote_entrada = q.id_lote_entrada
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = b.id_tabela_pcp
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
   WHERE l.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
     AND t.producao_conjunta = 1
#include consumo_k292_carcacas
