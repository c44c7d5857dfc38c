/* The analytical record of a D600 group: every item of its invoices by CST, CFOP and rate, summed
   as D590 of the layout sums them (ICMS-ST before layout 004, whose guide asks for the ICMS of
   other states instead, which the ERP does not keep). */
SELECT /*PRG# 8819*/ 'D690' reg,
       lpad(COALESCE(trim(v.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(v.cfop), 4, '0') cfop,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_contabil, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       CASE WHEN CAST(:leiaute AS varchar) >= '004' THEN '0'
            ELSE replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.base_calculo_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',')
            END vl_bc_icms_st,
       CASE WHEN CAST(:leiaute AS varchar) >= '004' THEN '0'
            ELSE replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',')
            END vl_icms_st,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_reducao_base_calculo, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_red_bc,
       ' ' cod_obs
  FROM telva_fis.efd002_004_contas_perfil_b(CAST(:leiaute AS varchar), 'D500', CAST(:data_inicial AS timestamp),
                                            CAST(:data_final AS timestamp)) v
#include consolidacao_002_004_grupo
 GROUP BY lpad(COALESCE(trim(v.cst_icms), ''), 3, '0'), lpad(trim(v.cfop), 4, '0'), trunc(COALESCE(v.aliquota_icms, 0), 2)
 ORDER BY 2, 3, 4
