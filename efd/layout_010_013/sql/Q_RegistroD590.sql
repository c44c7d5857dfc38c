/* The analytical summary of a service document, received then issued, neither cancelled nor
   denied, per CST (all three digits), CFOP and rate; sums truncated to the cent. */
WITH itens AS (
  SELECT 1 origem, v.cst_icms, v.cfop, trunc(v.aliquota_icms, 2) aliq, v.valor_contabil, v.base_calculo_icms,
         v.valor_icms, v.base_calculo_icms_st, v.valor_icms_st, v.valor_reducao_base_calculo
    FROM telva_fis.v_nota_entrada_icms v
   WHERE v.id_nota_fiscal = :id_nota_fiscal AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G')
  UNION ALL
  SELECT 2, v.cst_icms, v.cfop, trunc(v.aliquota_icms, 2), v.valor_contabil, v.base_calculo_icms,
         v.valor_icms, v.base_calculo_icms_st, v.valor_icms_st, v.valor_reducao_base_calculo
    FROM telva_fis.v_nota_saida_icms v
   WHERE v.id_nota_fiscal = :id_nota_fiscal AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G')
)
SELECT /*PRG# 8819*/ 'D590' reg,
       telva_fis.efd_mascara(trunc(CAST(NULLIF(trim(i.cst_icms), '') AS numeric)), 'FM000', 999.5) cst_icms,
       telva_fis.efd_mascara(trunc(CAST(NULLIF(trim(i.cfop), '') AS numeric)), 'FM0000', 9999.5) cfop,
       replace(telva_fis.efd_mascara(i.aliq, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_contabil, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.base_calculo_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',')
         vl_bc_icms_st,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_reducao_base_calculo, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',')
         vl_red_bc,
       ' ' cod_obs
  FROM itens i
 GROUP BY i.origem, i.cst_icms, i.cfop, i.aliq
 ORDER BY i.origem, 2, 3, 4
