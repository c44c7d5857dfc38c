/* ISSQN, IRRF and social security withheld on an exit invoice (model 65 has none). One execution
   serves a batch of invoices, invoice by invoice. */
SELECT /*PRG# 8819*/ 'C130' reg,
       telva_fis.efd009_numero(max(s.valor_total)) vl_serv_nt,
       telva_fis.efd009_numero(sum(CASE WHEN t.tipo_imposto = 11 THEN t.base_calculo ELSE 0 END)) vl_bc_issqn,
       telva_fis.efd009_numero(sum(CASE WHEN t.tipo_imposto = 11 THEN t.imposto_debitado ELSE 0 END)) vl_issqn,
       telva_fis.efd009_numero(sum(CASE WHEN t.tipo_imposto = 5 THEN t.base_calculo ELSE 0 END)) vl_bc_irrf,
       telva_fis.efd009_numero(sum(CASE WHEN t.tipo_imposto = 5 THEN t.imposto_debitado ELSE 0 END)) vl_irrf,
       telva_fis.efd009_numero(sum(CASE WHEN t.tipo_imposto = 6 THEN t.base_calculo ELSE 0 END)) vl_bc_prev,
       telva_fis.efd009_numero(sum(CASE WHEN t.tipo_imposto = 6 THEN t.imposto_debitado ELSE 0 END)) vl_prev,
       s.id_nota_fiscal
  FROM telva_fis.v_nota_saida_icms s
  JOIN telva_fis.tributacao_saida t ON t.id_item_nota = s.id_item_nota AND t.tipo_imposto IN (5, 6, 11)
 WHERE s.id_nota_fiscal = ANY(:id_nota_fiscal)
   AND trim(s.modelo) <> '65'
 GROUP BY s.id_nota_fiscal
 ORDER BY s.id_nota_fiscal
