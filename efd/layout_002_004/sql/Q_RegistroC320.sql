/* The summary's notes of its series and day, not cancelled, by CST, CFOP and rate. Layout 002
   truncates the sum of the raw item totals where the later layouts add the rounded ones. */
SELECT /*PRG# 8819*/ 'C320' reg,
       lpad(COALESCE(trim(v.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(v.cfop), 4, '0') cfop,
       replace(to_char(trunc(COALESCE(v.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(CASE WHEN CAST(:leiaute AS varchar) = '002' THEN trunc(sum(v.total_item), 2)
                            ELSE sum(round(v.total_item, 2)) END, 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(COALESCE(v.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(COALESCE(v.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(sum(CASE WHEN COALESCE(v.aliquota_reducao_icms, 0) > 0
                                THEN round(CASE WHEN CAST(:leiaute AS varchar) = '002' THEN v.total_item
                                                ELSE round(v.total_item, 2) END * v.aliquota_reducao_icms / 100, 2)
                                ELSE 0 END),
                       'FM9999999999999990.00'), '.', ',') vl_red_bc,
       CAST(NULL AS varchar) cod_obs,
       COALESCE(v.serie, '') serie,
       date_trunc('day', v.data_emissao) dia
  FROM telva_fis.efd002_004_vendas_modelo02(:data_inicial, :data_final) v
 WHERE v.ind_perfil = 'B'
   AND v.cod_sit <> '02'
   AND COALESCE(v.serie, '') = :serie
   AND date_trunc('day', v.data_emissao) = :dia
 GROUP BY 2, 3, 4, 10, 11
 ORDER BY 2, 3, 4
