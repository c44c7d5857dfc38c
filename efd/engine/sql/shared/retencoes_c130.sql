-- C130 of the exit document :id_nota_fiscal: its service value and its items' ISSQN (11), IRRF (5)
-- and social security (6) tax rows summed, a missing value as zero; the query adds its conditions.
SELECT /*PRG# 8819*/ 'C130' reg,
       max(s.valor_total) vl_serv_nt,
       sum(CASE WHEN t.tipo_imposto = 11 THEN COALESCE(t.base_calculo, 0) ELSE 0 END) vl_bc_issqn,
       sum(CASE WHEN t.tipo_imposto = 11 THEN COALESCE(t.imposto_debitado, 0) ELSE 0 END) vl_issqn,
       sum(CASE WHEN t.tipo_imposto = 5 THEN COALESCE(t.base_calculo, 0) ELSE 0 END) vl_bc_irrf,
       sum(CASE WHEN t.tipo_imposto = 5 THEN COALESCE(t.imposto_debitado, 0) ELSE 0 END) vl_irrf,
       sum(CASE WHEN t.tipo_imposto = 6 THEN COALESCE(t.base_calculo, 0) ELSE 0 END) vl_bc_prev,
       sum(CASE WHEN t.tipo_imposto = 6 THEN COALESCE(t.imposto_debitado, 0) ELSE 0 END) vl_prev
  FROM telva_fis.v_nota_saida_icms s
  JOIN telva_fis.tributacao_saida t ON t.id_item_nota = s.id_item_nota AND t.tipo_imposto IN (5, 6, 11)
 WHERE s.id_nota_fiscal = :id_nota_fiscal
