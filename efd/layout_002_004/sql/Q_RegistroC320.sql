/* The summary's notes of its series and day, not cancelled, by CST, CFOP and rate. Before layout
   004 the group cites the observation of its latest note that has one, under the code 0460 lists
   it by. Layout 002 truncates the sum of the raw item totals where the later layouts add the rounded ones. */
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
       CASE WHEN CAST(:leiaute AS varchar) < '004'
            THEN lpad(right(CAST(max(CASE WHEN telva_fis.efd_observacao_com_texto(v.observacoes) THEN v.id_nota_fiscal END)
                                 AS varchar), 6), 6, '0') END cod_obs,
       COALESCE(v.serie, '') serie,
       date_trunc('day', v.data_emissao) dia
  FROM telva_fis.efd002_004_vendas_modelo02(:data_inicial, :data_final) v
 WHERE CASE WHEN CAST(:leiaute AS varchar) = '002' THEN 'B' ELSE v.ind_perfil END = 'B'
   AND v.cod_sit <> '02'
   AND COALESCE(v.serie, '') = :serie
   AND date_trunc('day', v.data_emissao) = :dia
 GROUP BY 2, 3, 4, 10, 11
 ORDER BY 2, 3, 4
