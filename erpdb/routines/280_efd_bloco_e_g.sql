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
     AND COALESCE(e.diferencial_aliquota_icms, 0) > 0
     AND NULLIF(trim(COALESCE(NULLIF(trim(e.cod_ajuste_difal), ''), c.codigo_ajuste_dif_aliquota)), '') IS NOT NULL
     AND e.data_saida_entrada >= date_trunc('day', a.data_inicial)
     AND e.data_saida_entrada < date_trunc('day', a.data_final) + INTERVAL '1 day'
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_difal_entradas(numeric) TO telva_user;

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
