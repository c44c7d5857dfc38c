/* The freight of an issued road cargo document (models 08 and 8B): route, vehicle and values of
   its freight records, each combination once. */
SELECT DISTINCT /*PRG# 8819*/ 'D130' reg,
       ' ' cod_part_consg,
       ' ' cod_part_red,
       CASE WHEN f.quempaga = 0 THEN '1' ELSE '2' END ind_frt_red,
       telva_fis.efd_mascara(cc.codigo_municipio_ibge, 'FM0000000', 9999999.5) cod_mun_orig,
       telva_fis.efd_mascara(ce.codigo_municipio_ibge, 'FM0000000', 9999999.5) cod_mun_dest,
       substr(trim(f.placa), 1, 7) veic_id,
       replace(telva_fis.efd_mascara(trunc(f.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_liq_frt,
       replace(telva_fis.efd_mascara(trunc(f.valor_sec_cat, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_sec_cat,
       replace(telva_fis.efd_mascara(trunc(f.valor_despesas, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desp,
       replace(telva_fis.efd_mascara(trunc(f.valor_pedagio, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pedg,
       replace(telva_fis.efd_mascara(trunc(f.valor_outros, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_out,
       replace(telva_fis.efd_mascara(trunc(f.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_frt,
       f.uf_placa uf_id
  FROM telva_fis.v_nota_saida_icms v
  JOIN telva_pec.frete_ctrc f ON f.sequencial_nota_saida_frete = v.sequencial_nota
#include cidades_d130
 WHERE v.id_nota_fiscal = :id_nota_fiscal
   AND v.modelo IN ('08', '8B') AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G')
 ORDER BY 5, 6, 7, 8
