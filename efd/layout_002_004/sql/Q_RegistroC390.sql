/* The analytical record of the consumer sales note: its items by CST, CFOP and rate. Layout 003
   cites the note's observation under the code 0460 lists it by. Layout 002 truncates the
   sum of the raw item totals where the later layouts add the rounded ones. */
SELECT /*PRG# 8819*/ 'C390' reg,
       lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(i.cfop), 4, '0') cfop,
       replace(to_char(trunc(COALESCE(i.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(CASE WHEN CAST(:leiaute AS varchar) = '002' THEN trunc(sum(i.total_item), 2)
                            ELSE sum(round(i.total_item, 2)) END, 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(COALESCE(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(COALESCE(i.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(sum(CASE WHEN COALESCE(i.aliquota_reducao_icms, 0) > 0
                                THEN round(CASE WHEN CAST(:leiaute AS varchar) = '002' THEN i.total_item
                                                ELSE round(i.total_item, 2) END * i.aliquota_reducao_icms / 100, 2)
                                ELSE 0 END),
                       'FM9999999999999990.00'), '.', ',') vl_red_bc,
       CASE WHEN CAST(:leiaute AS varchar) = '003' AND telva_fis.efd_observacao_com_texto(max(i.observacoes))
            THEN lpad(right(CAST(max(i.id_nota_fiscal) AS varchar), 6), 6, '0') END cod_obs
  FROM telva_fis.v_nota_saida_icms i
 WHERE i.id_nota_fiscal = :id_nota_fiscal
   AND i.cod_sit <> '02'
   AND i.cfop LIKE '5%'
   AND i.total_item > 0
 GROUP BY 2, 3, 4
 ORDER BY 2, 3, 4
