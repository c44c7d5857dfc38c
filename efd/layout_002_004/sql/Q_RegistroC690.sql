/* The analytical record of a C600 group: every item of its invoices that the settlement counts,
   by CST, CFOP and rate as C590 of the layout groups and sums them. */
SELECT /*PRG# 8819*/ 'C690' reg,
       lpad(COALESCE(trim(v.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(v.cfop), 4, '0') cfop,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(CASE WHEN CAST(:leiaute AS varchar) = '002' THEN trunc(sum(COALESCE(v.total_item, 0)), 2)
                            ELSE sum(round(COALESCE(v.total_item, 0), 2)) END, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(sum(COALESCE(v.valor_reducao_base_calculo, 0)), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_red_bc,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.base_calculo_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
       ' ' cod_obs
  FROM telva_fis.efd002_004_contas_perfil_b(CAST(:leiaute AS varchar), 'C500', CAST(:data_inicial AS timestamp),
                                            CAST(:data_final AS timestamp)) v
#include consolidacao_002_004_grupo
 GROUP BY lpad(COALESCE(trim(v.cst_icms), ''), 3, '0'), lpad(trim(v.cfop), 4, '0'), trunc(COALESCE(v.aliquota_icms, 0), 2)
 ORDER BY 2, 3, 4
