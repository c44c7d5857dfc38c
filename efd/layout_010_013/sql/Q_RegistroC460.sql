/* The coupons of the reading, of every situation; a cancelled one (02) keeps its identification. */
WITH vendas (id_nota_fiscal) AS (SELECT telva_fis.efd010_vendas_reducao_z(:id_reducao_z))
#include registro_c460
 GROUP BY s.id_nota_fiscal, s.modelo, s.cod_sit, s.documento, s.data_emissao, s.valor_total
 ORDER BY s.documento, s.id_nota_fiscal
