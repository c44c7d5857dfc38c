-- What blocks E and G of the EFD read in more than one register.

-- The rate differential of the entry items of the settlement's own company (no consolidation):
-- documents not cancelled, denied or voided, DIFERENCIAL_ALIQUOTA_ICMS > 0, entered within the
-- settlement's period (the last day whole), with an adjustment code (the item's, else the
-- entry category's). One row per item, its value truncated to the cent; E110 and E116 sum
-- them by register route and code.
CREATE OR REPLACE FUNCTION telva_fis.efd_difal_entradas(p_id_apuracao_icms numeric)
RETURNS TABLE (registro_efd varchar, codigo_ajuste varchar, valor numeric)
LANGUAGE sql STABLE AS $$
  SELECT e.registro_efd::varchar,
         trim(COALESCE(NULLIF(trim(e.cod_ajuste_difal), ''), c.codigo_ajuste_dif_aliquota))::varchar,
         trunc(COALESCE(e.valor_icms_diferencial, 0), 2)
    FROM telva_fis.apuracao_icms a
    JOIN telva_fis.v_nota_entrada_icms e ON e.codigo_empresa = a.codigo_empresa
    LEFT JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = e.categoria
   WHERE a.id_apuracao_icms = p_id_apuracao_icms
     AND e.cod_sit NOT IN ('02', '03', '04', '05')
     -- as the partial index of the few items with a differential has it
     AND e.diferencial_aliquota_icms > 0
     AND NULLIF(trim(COALESCE(NULLIF(trim(e.cod_ajuste_difal), ''), c.codigo_ajuste_dif_aliquota)), '') IS NOT NULL
     AND e.data_saida_entrada >= date_trunc('day', a.data_inicial)
     AND e.data_saida_entrada < date_trunc('day', a.data_final) + INTERVAL '1 day'
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_difal_entradas(numeric) TO telva_user;

-- The adjustment entries of a settlement (a principal one; histories shown in the GIA) that
-- register E111 lists one by one: manual entries; automatic ones of the kinds the options send
-- there (returns of exits with presumed credit, as credit reversals or, where the settlement
-- books them so, as other debits; the own presumed credit of the exits; the
-- reversal on purchased live cattle, the DIFAL entries); and the FEEF debits, manual or
-- computed, of the states whose FEEF is not information of E115: a special debit of the
-- settlement, paid through its own E116 obligation. An entry that more than one rule selects
-- comes once. E110 sums these same entries by their codes, so both read them here.
CREATE OR REPLACE FUNCTION telva_fis.efd_ajustes_e111(p_id_apuracao_icms numeric)
RETURNS TABLE (id_apuracao_icms_item numeric, codigo_ajuste varchar, descr_compl_aj varchar, valor numeric,
               origem varchar, tipo_ajuste varchar, data_vencimento timestamp, descricao varchar)
LANGUAGE sql STABLE AS $$
  WITH a AS (
    SELECT api.*, e.uf uf_empresa
      FROM telva_fis.apuracao_icms api
      JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
     WHERE api.id_apuracao_icms = p_id_apuracao_icms AND api.tipo = 'P'
  ),
  it AS (
    SELECT i.id_apuracao_icms_item, i.codigo_ajuste, i.valor, i.observacao, i.data_vencimento,
           COALESCE(NULLIF(i.origem, ''), 'M') origem, COALESCE(i.automatico, 0) automatico, i.tipo_ajuste, h.tipo,
           h.estorno, COALESCE(h.extra_apuracao, 0) extra, h.descricao, COALESCE(a.devolucao_saida_e111, 0) dev_e111,
           COALESCE(a.devolucao_saida_credito_e110, 0) dev_credito_e110,
           COALESCE(a.devolucao_saida_debito_e110, 0) dev_debito_e110, COALESCE(a.saida_registro_e111, 0) saida_e111,
           a.uf_empresa
      FROM a
      JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms
      JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
     WHERE h.efd_gia = 1
  ),
  escolhidos AS (
    SELECT it.* FROM it
     WHERE it.origem NOT IN ('F', 'U', 'I') AND it.tipo IN ('C', 'D', 'E')
       AND (it.automatico = 0
            OR (it.automatico = 1 AND it.tipo_ajuste IN ('DI', 'EC', 'RE', 'EP'))
            OR (it.automatico = 1 AND it.tipo_ajuste = 'DA' AND it.extra = 0))
    UNION
    SELECT it.* FROM it
     WHERE it.origem NOT IN ('F', 'U', 'I') AND it.automatico = 1
       AND COALESCE(NULLIF(it.tipo_ajuste, ''), 'CP') NOT IN ('DA', 'EG')
       AND ((it.dev_e111 = 1 AND it.dev_credito_e110 = 1 AND it.tipo = 'C' AND it.estorno = 1)
            OR (it.dev_e111 = 1 AND (it.dev_credito_e110 = 0 OR it.dev_debito_e110 = 1) AND it.tipo = 'D'
                AND it.estorno = 0)
            OR (it.saida_e111 = 1 AND it.tipo = 'C' AND it.estorno = 0))
    UNION
    SELECT it.* FROM it
     WHERE it.origem NOT IN ('F', 'U', 'I') AND it.automatico = 1 AND it.tipo_ajuste = 'EG'
       AND it.tipo = 'C' AND it.estorno = 1
    UNION
    SELECT it.* FROM it
     WHERE it.origem = 'F' AND it.tipo = 'D' AND it.estorno = 0
       AND it.uf_empresa NOT IN ('BA', 'PB', 'AL', 'GO', 'MG', 'TO', 'AC', 'AP', 'AM', 'DF', 'MT', 'PR', 'RJ', 'RS')
  )
  SELECT e.id_apuracao_icms_item, trim(e.codigo_ajuste)::varchar,
         COALESCE(NULLIF(trim(CASE WHEN e.origem = 'F' THEN e.observacao ELSE e.descricao END), ''), ' ')::varchar,
         e.valor, e.origem::varchar, e.tipo_ajuste::varchar, e.data_vencimento, e.descricao::varchar
    FROM escolhidos e
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_ajustes_e111(numeric) TO telva_user;

-- The CIAP movements of a period (G125), for the goods of the company group:
--  - the instalments referenced in the period, active ones of goods not written off before the
--    period start and inactive ones of goods written off within it: 'IM' for a good acquired in
--    the period (dated on its acquisition), else 'SI' (dated on the period start), with the
--    good's ICMS of the operation;
--  - for a good written off within the period, a 'BA' line per instalment of the period (on the
--    instalment's date) and an 'OT' line per active one (on the write-off date), without values.
-- Identical instalment rows count once with their ICMS summed. ORDEM keeps the file's order:
-- good code, instalment number, then the kind.
CREATE OR REPLACE FUNCTION telva_fis.efd_ciap_movimentos(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                        p_data_final timestamp)
RETURNS TABLE (id_bem numeric, codigo_bem varchar, dt_mov timestamp, tipo_mov varchar, vl_imob_icms_op numeric,
               num_parc integer, vl_parc_pass numeric, ordem integer)
LANGUAGE sql STABLE AS $$
  WITH periodo AS (
    SELECT date_trunc('day', p_data_inicial) inicio, date_trunc('day', p_data_final) + INTERVAL '1 day' fim
  ),
  parcelas AS (
    SELECT b.id_bem, b.codigo_bem, b.data_aquisicao, b.data_baixa, COALESCE(b.valor_original_ciap, 0) valor_original,
           COALESCE(c.numero_parcela, 0) numero_parcela, trunc(COALESCE(c.valor_icms, 0), 2) valor,
           c.data_movimento, COALESCE(c.ativo, 1) ativo,
           (b.data_baixa >= p.inicio AND b.data_baixa < p.fim) baixado_no_periodo
      FROM telva_fis.bem b
      JOIN telva_fis.conta_corrente_ciap c ON c.id_bem = b.id_bem
      CROSS JOIN periodo p
     WHERE b.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, 1))
       AND c.data_movimento >= p.inicio AND c.data_movimento < p.fim
       AND (b.data_baixa IS NULL OR b.data_baixa >= p.inicio)
  )
  SELECT x.id_bem, x.codigo_bem::varchar,
         CASE WHEN x.data_aquisicao >= p.inicio AND x.data_aquisicao < p.fim THEN x.data_aquisicao ELSE p.inicio END,
         (CASE WHEN x.data_aquisicao >= p.inicio AND x.data_aquisicao < p.fim THEN 'IM' ELSE 'SI' END)::varchar,
         sum(x.valor_original), x.numero_parcela::integer, x.valor, 1
    FROM parcelas x CROSS JOIN periodo p
   WHERE x.ativo = 1 OR x.baixado_no_periodo
   GROUP BY x.id_bem, x.codigo_bem, x.data_aquisicao, p.inicio, p.fim, x.numero_parcela, x.valor
  UNION ALL
  SELECT x.id_bem, x.codigo_bem::varchar, x.data_movimento, 'BA'::varchar, 0, 0, 0, 2
    FROM parcelas x WHERE x.baixado_no_periodo
  UNION ALL
  SELECT x.id_bem, x.codigo_bem::varchar, x.data_baixa, 'OT'::varchar, 0, 0, 0, 3
    FROM parcelas x WHERE x.baixado_no_periodo AND x.ativo = 1
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_ciap_movimentos(numeric, timestamp, timestamp) TO telva_user;
