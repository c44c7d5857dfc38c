/* The complement of a transport document from its freight records: who pays, route, vehicle and
   the values of the freight; an exit of model 08 or 8B, not deleted, cancelled or denied, in every
   layout (a cancelled document has no complement, and the freight records are an exit's). */
SELECT DISTINCT /*PRG# 8819*/ 'D130' reg,
       ' ' cod_part_consg,
       ' ' cod_part_red,
       CASE WHEN f.quempaga = 0 THEN '1' ELSE '2' END ind_frt_red,
       lpad(CAST(cc.codigo_municipio_ibge AS varchar), 7, '0') cod_mun_orig,
       lpad(CAST(ce.codigo_municipio_ibge AS varchar), 7, '0') cod_mun_dest,
       COALESCE(NULLIF(substr(trim(f.placa), 1, 7), ''), ' ') veic_id,
       replace(telva_fis.efd_mascara(trunc(COALESCE(f.valor_total, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_liq_frt,
       replace(telva_fis.efd_mascara(trunc(COALESCE(f.valor_sec_cat, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_sec_cat,
       replace(telva_fis.efd_mascara(trunc(COALESCE(f.valor_despesas, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desp,
       replace(telva_fis.efd_mascara(trunc(COALESCE(f.valor_pedagio, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pedg,
       replace(telva_fis.efd_mascara(trunc(COALESCE(f.valor_outros, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_out,
       replace(telva_fis.efd_mascara(trunc(COALESCE(f.valor_total, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_frt,
       COALESCE(NULLIF(trim(f.uf_placa), ''), ' ') uf_id
  FROM telva_nfe.nota_fiscal n
  JOIN telva_pec.frete_ctrc f ON f.sequencial_nota_saida_frete = n.sequencial_nota
#include cidades_d130
 WHERE n.id_nota_fiscal = :id_nota_fiscal
   AND n.tipo_documento = 1
   AND n.situacao <> 'D'
   AND trim(n.modelo) IN ('08', '8B')
   AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
 ORDER BY 2, 3, 4, 5, 6, 7
