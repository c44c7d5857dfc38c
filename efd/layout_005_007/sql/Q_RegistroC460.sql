/* The coupons of the reading, of every situation; a cancelled one (02) keeps its identification.
   007 takes the sales as layout 010 does; 005 and 006 those of the printer's series on the
   reading's day. */
WITH vendas (id_nota_fiscal) AS (
  SELECT telva_fis.efd010_vendas_reducao_z(:id_reducao_z) WHERE CAST(:leiaute AS varchar) = '007'
  UNION ALL
  SELECT telva_fis.efd005_vendas_reducao_z(:id_reducao_z) WHERE CAST(:leiaute AS varchar) IN ('005', '006')
)
#include registro_c460
 GROUP BY s.id_nota_fiscal, s.modelo, s.cod_sit, s.documento, s.data_emissao, s.valor_total
 ORDER BY s.documento, s.id_nota_fiscal
