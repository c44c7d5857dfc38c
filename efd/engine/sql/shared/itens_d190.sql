-- The query's first CTE, itens: the items of transport document :id_nota_fiscal not cancelled, denied
-- or voided, exits and entries, with what D190 sums (CST, CFOP, rate, value, ICMS base, ICMS, reduction).
WITH itens AS (
  SELECT v.cst_icms, v.cfop, v.aliquota_icms, v.valor_contabil, v.base_calculo_icms, v.valor_icms,
         v.valor_reducao_base_calculo
    FROM telva_fis.v_nota_saida_icms v
   WHERE v.id_nota_fiscal = :id_nota_fiscal AND v.cod_sit NOT IN ('02', '03', '04', '05')
  UNION ALL
  SELECT v.cst_icms, v.cfop, v.aliquota_icms, v.valor_contabil, v.base_calculo_icms, v.valor_icms,
         v.valor_reducao_base_calculo
    FROM telva_fis.v_nota_entrada_icms v
   WHERE v.id_nota_fiscal = :id_nota_fiscal AND v.cod_sit NOT IN ('02', '03', '04', '05')
),
