-- The adjustment entries of the principal own-ICMS settlement row that layouts 008 and 009 list
-- in E111, by their stored code, in the order of their history: every entry but the
-- information ones (origin I), whose state code is no settlement adjustment (it belongs to
-- the information of E115). E110 sums these same entries by the kind of their code and E116
-- pays their special debits, so the three read them here.
CREATE OR REPLACE FUNCTION telva_fis.efd009_ajustes_e111(p_id_apuracao_icms numeric)
RETURNS TABLE (id_apuracao_icms_item numeric, id_historico_icms numeric, codigo_ajuste varchar,
               descricao varchar, valor numeric, data_vencimento timestamp)
LANGUAGE sql STABLE AS $$
  SELECT i.id_apuracao_icms_item, i.id_historico_icms, CAST(trim(i.codigo_ajuste) AS varchar),
         CAST(trim(h.descricao) AS varchar), i.valor, i.data_vencimento
    FROM telva_fis.apuracao_icms api
    JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = api.id_apuracao_icms
    JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
   WHERE api.id_apuracao_icms = p_id_apuracao_icms
     AND api.tipo = 'P'
     AND COALESCE(i.origem, '') <> 'I'
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd009_ajustes_e111(numeric) TO telva_user;
