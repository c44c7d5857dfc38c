-- The companies whose documents the EFD writers of layouts 014 to 016 read for a settlement
-- company: from layout 016 on, every company with the same CNPJ (the state registration is not
-- compared); in 015 and 014 the company alone. Safe in parallel workers, so that a query that
-- reads the companies this way may still run in them.
CREATE OR REPLACE FUNCTION telva_fis.efd_empresas_leiaute(p_codigo_empresa numeric, p_leiaute varchar)
RETURNS SETOF integer
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT e.codigo_empresa
    FROM telva_fis.empresa e, telva_fis.empresa c
   WHERE c.codigo_empresa = p_codigo_empresa
     AND (e.codigo_empresa = c.codigo_empresa
          OR (p_leiaute >= '016' AND trim(e.cgc) = trim(c.cgc)))
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_empresas_leiaute(numeric, varchar) TO telva_user;

-- The adjustment items of a settlement (a principal one; histories shown in the GIA) that E111
-- of layouts 014 to 016 lists, so that E110 sums exactly those lines. From layout 016 on: the
-- manual items and the automatic ones the settlement's options send there (returns of exits as
-- credit reversals or as debits, the latter also when the settlement counts them among the
-- debits; the credits of the exits); before 016 every item of the three
-- kinds. Besides, the FEEF debits of the states whose FEEF is not information of E115: E116
-- pays them, so E110 carries them as special debits. The FUNDEINFRA items (origin 'I') are
-- paid apart and take no part in the ICMS balance. The selections do not overlap.
CREATE OR REPLACE FUNCTION telva_fis.efd014_ajustes_e111(p_id_apuracao_icms numeric, p_leiaute varchar)
RETURNS TABLE (selecao integer, id_apuracao_icms_item numeric, codigo_ajuste varchar, descr_compl_aj varchar,
               valor numeric)
LANGUAGE sql STABLE AS $$
  WITH it AS (
    SELECT i.id_apuracao_icms_item, i.codigo_ajuste, i.valor, i.observacao, COALESCE(NULLIF(i.origem, ''), 'M') origem,
           COALESCE(i.automatico, 0) automatico, h.tipo, h.estorno, h.descricao, e.uf uf_empresa,
           COALESCE(api.devolucao_saida_e111, 0) dev_e111, COALESCE(api.devolucao_saida_credito_e110, 0) dev_credito_e110,
           COALESCE(api.devolucao_saida_debito_e110, 0) dev_debito_e110, COALESCE(api.saida_registro_e111, 0) saida_e111
      FROM telva_fis.apuracao_icms api
      JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
      JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = api.id_apuracao_icms
      JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
     WHERE api.id_apuracao_icms = p_id_apuracao_icms AND api.tipo = 'P' AND h.efd_gia = 1
  ),
  escolhidos AS (
    SELECT 1 selecao, it.* FROM it
     WHERE it.origem NOT IN ('F', 'U', 'I') AND it.tipo IN ('C', 'D', 'E')
       AND (it.automatico = 0 OR p_leiaute < '016')
    UNION ALL
    SELECT 2, it.* FROM it
     WHERE p_leiaute >= '016' AND it.origem NOT IN ('F', 'U', 'I') AND it.automatico = 1
       AND it.dev_e111 = 1 AND it.dev_credito_e110 = 1 AND it.estorno = 1 AND it.tipo = 'C'
    UNION ALL
    SELECT 3, it.* FROM it
     WHERE p_leiaute >= '016' AND it.origem NOT IN ('F', 'U', 'I') AND it.automatico = 1
       AND it.dev_e111 = 1 AND (it.dev_credito_e110 = 0 OR it.dev_debito_e110 = 1) AND it.estorno = 0
       AND it.tipo = 'D'
    UNION ALL
    SELECT 4, it.* FROM it
     WHERE p_leiaute >= '016' AND it.origem NOT IN ('F', 'U', 'I') AND it.automatico = 1
       AND it.saida_e111 = 1 AND it.estorno = 0 AND it.tipo = 'C'
    UNION ALL
    SELECT 5, it.* FROM it
     WHERE it.origem = 'F' AND it.tipo = 'D' AND it.estorno = 0
       AND it.uf_empresa NOT IN ('BA', 'PB', 'AL', 'GO', 'MG', 'TO', 'AC', 'AP', 'AM', 'DF', 'MT', 'PR', 'RJ', 'RS')
  )
  SELECT e.selecao, e.id_apuracao_icms_item, trim(e.codigo_ajuste)::varchar,
         COALESCE(NULLIF(trim(CASE WHEN e.origem = 'F' THEN e.observacao ELSE e.descricao END), ''), ' ')::varchar,
         e.valor
    FROM escolhidos e
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd014_ajustes_e111(numeric, varchar) TO telva_user;
