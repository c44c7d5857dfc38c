/* The documents of the Z reading routed to C400, by number. */
WITH vendas (id_nota_fiscal) AS (SELECT telva_fis.vendas_reducao_z(:id_reducao_z))
#include registro_c460
 GROUP BY s.id_nota_fiscal, s.modelo, s.cod_sit, s.documento, s.data_emissao, s.valor_total
 ORDER BY s.documento, s.id_nota_fiscal
