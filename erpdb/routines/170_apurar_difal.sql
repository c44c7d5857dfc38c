-- DIFAL and FCP per state (EC 87/2015): the rate differential and the poverty fund of the
-- exits to final consumers who are not taxpayers of another state. The rate differential that
-- the company owes its own state on entries for use, consumption or fixed assets is own ICMS:
-- the EFD reports it in E110 and its adjustments and obligations (by the company's options),
-- so it has no row here, which would report it a second time.
--
-- Rules (documents of the settlement's companies, consolidated by CNPJ and state registration;
-- exits by issue date, entries by entry date, from DATA_INICIAL to the whole day DATA_FINAL;
-- documents not cancelled, denied or voided; amounts rounded to 2 places per row):
--  - Exits with CONSUMIDOR_FINAL = 1 to a state X other than the company's: row (X, 'D') gets
--    VLR_ICMS_INTER_UF_DESTINO_TOT in VALOR_SAIDA_DIFAL, row (X, 'F') VLR_COMBATE_POBREZA_TOT in
--    VALOR_SAIDA_FCP; the origin's share VR_ICMS_INTER_UF_REM_TOT (0 since 2019) goes to
--    VALOR_SAIDA_DIFAL of the company's state row 'D'.
--  - Entries returning such exits (CFOPs of PKG_APURACAO_ICMS.CFOP_DEVOLUCAO_VENDA) from state X:
--    the same three amounts, into VALOR_DEVOLUCAO_DIFAL of the same rows.
--  - No entry other than a return gives a DIFAL or FCP credit: VALOR_ENTRADA_DIFAL and
--    VALOR_ENTRADA_FCP are 0. A 'D' row has VALOR_SAIDA_FCP 0 and an 'F' row VALOR_SAIDA_DIFAL
--    0, as the summaries add both.
--  - SALDO_CREDOR_PERIODO_ANTERIOR: SALDO_CREDOR_TRANSPORTAR of the same state and kind's row of
--    the company's principal settlement that starts one month earlier (0 when none); a state
--    with such a credit gets its row also without documents.
--  - With the row's adjustment entries (by history: D/0 other debits, C/1 credit reversals, C/0
--    other credits, D/1 debit reversals, E/0 deductions):
--      VALOR_APURADO = (debits + other debits + credit reversals)
--                      - (credits + debit reversals + other credits + previous credit + returns);
--      TOTAL_DEBITO, TOTAL_CREDITO the two brackets; DEDUCAO the deductions;
--      SALDO_DEVEDOR = max(VALOR_APURADO, 0); IMPOSTO_RECOLHER = max(VALOR_APURADO - DEDUCAO, 0);
--      SALDO_CREDOR_TRANSPORTAR = max(-VALOR_APURADO, 0).
--  - A settlement of one state (a partial with UF) takes that state only.
-- A new row starts with the obligation and revenue code of the book parameters
-- (ID_TABELA_OBRIGACAO_DIFAL, CODIGO_RECEITA_DIFAL) and the 10th of the next month as due date.
-- Rows are updated in place by state and kind: payment data and entries stay; a row without
-- amounts any more is removed unless it has entries or payment data other than those defaults.
CREATE FUNCTION pkg_apuracao_difal.apurar_difal(p_id_apuracao_icms numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  a            telva_fis.apuracao_icms;
  v_uf_empresa varchar(2);
  v_anterior   numeric;
  v_param      telva_fis.parametro_livros;
  v_vencimento timestamp;
BEGIN
  a := pkg_apuracao_icms.apuracao_para_calculo(p_id_apuracao_icms);
  SELECT e.uf INTO v_uf_empresa FROM telva_fis.empresa e WHERE e.codigo_empresa = a.codigo_empresa;
  v_anterior := pkg_apuracao_icms.apuracao_mes_anterior(p_id_apuracao_icms);
  SELECT * INTO v_param FROM telva_fis.parametro_livros p WHERE p.codigo_empresa = a.codigo_empresa;
  v_vencimento := pkg_apuracao_icms.vencimento_padrao(a.data_final);

  CREATE TEMP TABLE IF NOT EXISTS apuracao_difal_calculo (
    uf varchar(2), origem varchar(1), saida numeric, devolucao numeric, saldo_anterior numeric,
    PRIMARY KEY (uf, origem)) ON COMMIT DROP;
  DELETE FROM apuracao_difal_calculo;

  WITH documento AS (
    -- Exits to final consumers of other states, and the entries that return them.
    SELECT s.uf, false AS devolucao, coalesce(s.vlr_icms_inter_uf_destino_tot, 0) AS destino,
           coalesce(s.vlr_combate_pobreza_tot, 0) AS fcp, coalesce(s.vr_icms_inter_uf_rem_tot, 0) AS remetente
      FROM telva_fis.v_nota_saida_icms s
     WHERE s.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(a.codigo_empresa, 1))
       AND s.data_emissao >= date_trunc('day', a.data_inicial)
       AND s.data_emissao < date_trunc('day', a.data_final) + INTERVAL '1 day'
       AND pkg_apuracao_icms.documento_valido(s.situacao_nfe, s.cod_sit)
       AND s.consumidor_final = 1 AND s.uf <> s.uf_empresa
       -- Items without any of the three amounts add nothing: their index finds the others.
       AND (s.vlr_icms_inter_uf_destino_tot <> 0 OR s.vlr_combate_pobreza_tot <> 0 OR s.vr_icms_inter_uf_rem_tot <> 0)
    UNION ALL
    SELECT e.uf, true, coalesce(e.vlr_icms_inter_uf_destino_tot, 0), coalesce(e.vlr_combate_pobreza_tot, 0),
           coalesce(e.vr_icms_inter_uf_rem_tot, 0)
      FROM telva_fis.v_nota_entrada_icms e
     WHERE e.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(a.codigo_empresa, 1))
       AND e.data_saida_entrada >= date_trunc('day', a.data_inicial)
       AND e.data_saida_entrada < date_trunc('day', a.data_final) + INTERVAL '1 day'
       AND pkg_apuracao_icms.documento_valido(e.situacao_nfe, e.cod_sit)
       AND pkg_apuracao_icms.cfop_devolucao_venda(e.cfop)
       AND e.uf <> e.uf_empresa
       AND (e.vlr_icms_inter_uf_destino_tot <> 0 OR e.vlr_combate_pobreza_tot <> 0 OR e.vr_icms_inter_uf_rem_tot <> 0)),
  movimento AS (
    SELECT d.uf, 'D' AS origem, d.devolucao, d.destino AS valor FROM documento d
    UNION ALL
    SELECT d.uf, 'F', d.devolucao, d.fcp FROM documento d
    UNION ALL
    SELECT v_uf_empresa, 'D', d.devolucao, d.remetente FROM documento d)
  INSERT INTO apuracao_difal_calculo (uf, origem, saida, devolucao, saldo_anterior)
  SELECT m.uf, m.origem,
         round(sum(CASE WHEN m.devolucao THEN 0 ELSE m.valor END), 2),
         round(sum(CASE WHEN m.devolucao THEN m.valor ELSE 0 END), 2), 0
    FROM movimento m
   WHERE m.uf IS NOT NULL AND m.valor <> 0 AND (NULLIF(a.uf, '') IS NULL OR m.uf = a.uf)
   GROUP BY m.uf, m.origem;

  -- The previous month's credit, also for a state without documents now.
  INSERT INTO apuracao_difal_calculo AS c (uf, origem, saida, devolucao, saldo_anterior)
  SELECT p.uf, p.origem, 0, 0, p.saldo_credor_transportar
    FROM telva_fis.apuracao_difal p
   WHERE p.id_apuracao_icms = v_anterior AND coalesce(p.saldo_credor_transportar, 0) <> 0
     AND (NULLIF(a.uf, '') IS NULL OR p.uf = a.uf)
  ON CONFLICT (uf, origem) DO UPDATE SET saldo_anterior = EXCLUDED.saldo_anterior;

  DELETE FROM telva_fis.apuracao_difal t
   WHERE t.id_apuracao_icms = p_id_apuracao_icms
     AND NOT EXISTS (SELECT 1 FROM apuracao_difal_calculo c WHERE c.uf = t.uf AND c.origem = t.origem)
     AND NOT EXISTS (SELECT 1 FROM telva_fis.apuracao_difal_item i WHERE i.id_apuracao_difal = t.id_apuracao_difal)
     AND t.id_tabela_obrigacao_icms IS NOT DISTINCT FROM v_param.id_tabela_obrigacao_difal
     AND NULLIF(trim(t.codigo_receita_efd), '') IS NOT DISTINCT FROM NULLIF(trim(v_param.codigo_receita_difal), '')
     AND (t.data_vencimento_recolher IS NULL OR t.data_vencimento_recolher = v_vencimento);

  INSERT INTO telva_fis.apuracao_difal
    (id_apuracao_difal, id_apuracao_icms, uf, origem, id_tabela_obrigacao_icms, codigo_receita_efd,
     data_vencimento_recolher)
  SELECT nextval('telva_fis.sq_apuracao_difal'), p_id_apuracao_icms, c.uf, c.origem,
         v_param.id_tabela_obrigacao_difal, v_param.codigo_receita_difal, v_vencimento
    FROM (SELECT * FROM apuracao_difal_calculo ORDER BY uf, origem) c
   WHERE NOT EXISTS (SELECT 1 FROM telva_fis.apuracao_difal t
                      WHERE t.id_apuracao_icms = p_id_apuracao_icms AND t.uf = c.uf AND t.origem = c.origem);

  -- Amounts and results of every row of the settlement, with its entries.
  UPDATE telva_fis.apuracao_difal t
     SET valor_saida_difal = r.saida_difal,
         valor_saida_fcp = r.saida_fcp,
         valor_entrada_difal = 0,
         valor_entrada_fcp = 0,
         valor_devolucao_difal = r.devolucao,
         saldo_credor_periodo_anterior = r.saldo_anterior,
         total_debito = r.debito,
         total_credito = r.credito,
         outro_debito = r.outro_debito,
         outro_credito = r.outro_credito,
         estorno_credito = r.estorno_credito,
         estorno_debito = r.estorno_debito,
         deducao = r.deducao,
         valor_apurado = r.debito - r.credito,
         saldo_devedor = greatest(r.debito - r.credito, 0),
         imposto_recolher = greatest(r.debito - r.credito - r.deducao, 0),
         saldo_credor_transportar = greatest(r.credito - r.debito, 0)
    FROM (SELECT q.*,
                 q.saida_difal + q.saida_fcp + q.outro_debito + q.estorno_credito AS debito,
                 q.estorno_debito + q.outro_credito + q.saldo_anterior + q.devolucao AS credito
            FROM (SELECT t2.id_apuracao_difal,
                         CASE WHEN t2.origem = 'D' THEN coalesce(c.saida, 0) ELSE 0 END AS saida_difal,
                         CASE WHEN t2.origem = 'F' THEN coalesce(c.saida, 0) ELSE 0 END AS saida_fcp,
                         coalesce(c.devolucao, 0) AS devolucao,
                         coalesce(c.saldo_anterior, 0) AS saldo_anterior,
                         coalesce(sum(i.valor) FILTER (WHERE h.tipo = 'D' AND h.estorno = 0), 0) AS outro_debito,
                         coalesce(sum(i.valor) FILTER (WHERE h.tipo = 'C' AND h.estorno = 1), 0) AS estorno_credito,
                         coalesce(sum(i.valor) FILTER (WHERE h.tipo = 'C' AND h.estorno = 0), 0) AS outro_credito,
                         coalesce(sum(i.valor) FILTER (WHERE h.tipo = 'D' AND h.estorno = 1), 0) AS estorno_debito,
                         coalesce(sum(i.valor) FILTER (WHERE h.tipo = 'E' AND h.estorno = 0), 0) AS deducao
                    FROM telva_fis.apuracao_difal t2
                    LEFT JOIN apuracao_difal_calculo c ON c.uf = t2.uf AND c.origem = t2.origem
                    LEFT JOIN telva_fis.apuracao_difal_item i ON i.id_apuracao_difal = t2.id_apuracao_difal
                    LEFT JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                   WHERE t2.id_apuracao_icms = p_id_apuracao_icms
                   GROUP BY t2.id_apuracao_difal, t2.origem, c.saida, c.devolucao, c.saldo_anterior) q) r
   WHERE t.id_apuracao_difal = r.id_apuracao_difal;
END
$$;
