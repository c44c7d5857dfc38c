-- The adjustment entries of the principal own-ICMS settlement row that layouts 005 to 009 list
-- in E111, by their stored code, in the order of their history: every entry but the
-- information ones (origin I), whose state code is no settlement adjustment (it belongs to
-- the information of E115). An entry stored without a code (the older periods' entries) takes
-- the generic code of its history's kind and reversal in the company's state: other debits (a
-- debit the settlement keeps out of its balance, extra_apuracao, is a special debit), credit
-- reversals, other credits, debit reversals, deductions and their reversal. E110 sums
-- these same entries by the kind of their code and E116 pays their special debits, so the
-- three read them here.
CREATE OR REPLACE FUNCTION telva_fis.efd009_ajustes_e111(p_id_apuracao_icms numeric)
RETURNS TABLE (id_apuracao_icms_item numeric, id_historico_icms numeric, codigo_ajuste varchar,
               descricao varchar, valor numeric, data_vencimento timestamp)
LANGUAGE sql STABLE AS $$
  SELECT i.id_apuracao_icms_item, i.id_historico_icms,
         CAST(COALESCE(NULLIF(trim(i.codigo_ajuste), ''),
                       trim(e.uf || CASE WHEN h.tipo = 'D' AND h.estorno = 0 AND h.extra_apuracao = 1 THEN '059999'
                                         WHEN h.tipo = 'D' AND h.estorno = 0 THEN '009999'
                                         WHEN h.tipo = 'C' AND h.estorno = 1 THEN '019999'
                                         WHEN h.tipo = 'C' AND h.estorno = 0 THEN '029999'
                                         WHEN h.tipo = 'D' AND h.estorno = 1 THEN '039999'
                                         WHEN h.tipo = 'E' AND h.estorno = 0 THEN '049999'
                                         WHEN h.tipo = 'E' AND h.estorno = 1 THEN '149999' END)) AS varchar),
         CAST(trim(h.descricao) AS varchar), i.valor, i.data_vencimento
    FROM telva_fis.apuracao_icms api
    JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = api.id_apuracao_icms
    JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
    LEFT JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
   WHERE api.id_apuracao_icms = p_id_apuracao_icms
     AND api.tipo = 'P'
     AND COALESCE(i.origem, '') <> 'I'
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd009_ajustes_e111(numeric) TO telva_user;
