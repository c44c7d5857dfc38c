-- The adjustments of one IPI settlement as E530 lists them and E520 sums them by IND_AJ, in the
-- layouts that read the settlement's IPI row (002 to 009): the items of a debit history (0) or a
-- credit history (1) that is no reversal, with the item's code, else its history's, else the
-- guide's generic 199 other debits or 099 other credits, and the item's note, else the history's
-- text; then the settlement's reversals and deductions, which its row keeps as totals, on the
-- side its closing counts them: the credit reversals among the debits, the debit reversals and the
-- deductions among the credits (E520 has no field of deductions, and its balance is the amount to
-- pay after them).
CREATE OR REPLACE FUNCTION telva_fis.efd_ajustes_ipi(p_id_apuracao_ipi numeric)
RETURNS TABLE (ind_aj varchar, valor numeric, cod_aj varchar, descricao varchar, ordem numeric)
LANGUAGE sql STABLE AS $$
  SELECT CAST(CASE WHEN h.tipo = 'D' THEN '0' ELSE '1' END AS varchar), i.valor,
         CAST(COALESCE(NULLIF(trim(i.codigo_ajuste), ''), NULLIF(trim(h.codigo_ajuste), ''),
                       CASE WHEN h.tipo = 'D' THEN '199' ELSE '099' END) AS varchar),
         CAST(COALESCE(NULLIF(substr(trim(telva.tira_acento(translate(COALESCE(i.observacao, ''), E'\r\n\t', '   '))),
                                     1, 250), ''),
                       trim(h.descricao)) AS varchar),
         i.id_apuracao_ipi_item
    FROM telva_fis.apuracao_ipi_item i
    JOIN telva_fis.historico_ipi h ON h.id_historico_ipi = i.id_historico_ipi
   WHERE i.id_apuracao_ipi = p_id_apuracao_ipi
     AND h.tipo IN ('D', 'C') AND h.estorno = 0 AND COALESCE(i.valor, 0) <> 0
  UNION ALL
  SELECT CAST(r.ind_aj AS varchar), r.valor, CAST(r.cod_aj AS varchar), CAST(r.descricao AS varchar), NULL
    FROM telva_fis.apuracao_ipi p
   CROSS JOIN LATERAL (VALUES ('0', p.estorno_credito, '199', 'ESTORNO DE CREDITOS'),
                              ('1', p.estorno_debito, '099', 'ESTORNO DE DEBITOS'),
                              ('1', p.deducao, '099', 'DEDUCOES')) r (ind_aj, valor, cod_aj, descricao)
   WHERE p.id_apuracao_ipi = p_id_apuracao_ipi AND COALESCE(r.valor, 0) <> 0
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_ajustes_ipi(numeric) TO telva_user;
