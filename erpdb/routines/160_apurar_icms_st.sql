-- ICMS-ST per state: what the company, as substitute taxpayer, retained for each state and
-- the credits it has against that state.
--
-- Rules (documents of the settlement's companies, consolidated by CNPJ and state registration;
-- exits by issue date, entries by entry date, from DATA_INICIAL to the whole day DATA_FINAL;
-- documents not cancelled, denied or voided; the state is the item's UF_ST, else the document's):
--  - VALOR_SAIDA = round(sum(VALOR_ICMS_ST), 2) of the exit items.
--  - VALOR_ENTRADA = round(sum(VALOR_ICMS_ST), 2) of the entry items with CFOP 1603/2603
--    (ressarcimento of retained ICMS).
--  - VALOR_DEVOLUCAO_ICMS_ST = round(sum(VALOR_ICMS_ST), 2) of the entry items returning an
--    exit (CFOPs of PKG_APURACAO_ICMS.CFOP_DEVOLUCAO_VENDA).
--  - SALDO_CREDOR_PERIODO_ANTERIOR = SALDO_CREDOR_TRANSPORTAR of the same state's row of the
--    company's principal settlement that starts one month earlier (0 when none).
--  - A settlement of one state (a partial with UF) takes that state only.
-- One row per state with any of these amounts. A new row starts with the obligation and revenue
-- code of the book parameters (ID_TABELA_OBRIGACAO_ST, CODIGO_RECEITA_ST) and the 10th of the
-- next month as due date. The row of a state is updated in place, so the payment data the user
-- completed and the row's adjustment entries stay; a state without amounts any more loses its
-- row unless it has entries or payment data other than those defaults, which then keeps it with
-- zero amounts. The closing writes the row's totals.
CREATE FUNCTION pkg_apuracao_icms_st.apurar_icms_st(p_id_apuracao_icms numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  a            telva_fis.apuracao_icms;
  v_anterior   numeric;
  v_param      telva_fis.parametro_livros;
  v_vencimento timestamp;
BEGIN
  a := pkg_apuracao_icms.apuracao_para_calculo(p_id_apuracao_icms);
  v_anterior := pkg_apuracao_icms.apuracao_mes_anterior(p_id_apuracao_icms);
  SELECT * INTO v_param FROM telva_fis.parametro_livros p WHERE p.codigo_empresa = a.codigo_empresa;
  v_vencimento := pkg_apuracao_icms.vencimento_padrao(a.data_final);

  CREATE TEMP TABLE IF NOT EXISTS apuracao_st_calculo (
    uf varchar(2) PRIMARY KEY, valor_saida numeric, valor_entrada numeric,
    valor_devolucao numeric, saldo_anterior numeric) ON COMMIT DROP;
  DELETE FROM apuracao_st_calculo;

  INSERT INTO apuracao_st_calculo
  SELECT m.uf, round(sum(m.saida), 2), round(sum(m.entrada), 2), round(sum(m.devolucao), 2), 0
    FROM (SELECT coalesce(NULLIF(s.uf_st, ''), s.uf) AS uf, coalesce(s.valor_icms_st, 0) AS saida,
                 0 AS entrada, 0 AS devolucao
            FROM telva_fis.v_nota_saida_icms s
           WHERE s.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(a.codigo_empresa, 1))
             AND s.data_emissao >= date_trunc('day', a.data_inicial)
             AND s.data_emissao < date_trunc('day', a.data_final) + INTERVAL '1 day'
             AND pkg_apuracao_icms.documento_valido(s.situacao_nfe, s.cod_sit)
             -- The plain column (a null is no amount either), so that its index finds the items.
             AND s.valor_icms_st <> 0
          UNION ALL
          SELECT coalesce(NULLIF(e.uf_st, ''), e.uf), 0,
                 CASE WHEN e.cfop IN ('1603', '2603') THEN coalesce(e.valor_icms_st, 0) ELSE 0 END,
                 CASE WHEN pkg_apuracao_icms.cfop_devolucao_venda(e.cfop) THEN coalesce(e.valor_icms_st, 0) ELSE 0 END
            FROM telva_fis.v_nota_entrada_icms e
           WHERE e.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(a.codigo_empresa, 1))
             AND e.data_saida_entrada >= date_trunc('day', a.data_inicial)
             AND e.data_saida_entrada < date_trunc('day', a.data_final) + INTERVAL '1 day'
             AND pkg_apuracao_icms.documento_valido(e.situacao_nfe, e.cod_sit)
             AND e.valor_icms_st <> 0
             AND (e.cfop IN ('1603', '2603') OR pkg_apuracao_icms.cfop_devolucao_venda(e.cfop))) m
   WHERE m.uf IS NOT NULL AND (NULLIF(a.uf, '') IS NULL OR m.uf = a.uf)
   GROUP BY m.uf;

  -- The previous month's credit, also for a state without documents now.
  INSERT INTO apuracao_st_calculo AS c (uf, valor_saida, valor_entrada, valor_devolucao, saldo_anterior)
  SELECT p.uf, 0, 0, 0, p.saldo_credor_transportar
    FROM telva_fis.apuracao_icms_st p
   WHERE p.id_apuracao_icms = v_anterior AND coalesce(p.saldo_credor_transportar, 0) <> 0
     AND (NULLIF(a.uf, '') IS NULL OR p.uf = a.uf)
  ON CONFLICT (uf) DO UPDATE SET saldo_anterior = EXCLUDED.saldo_anterior;

  UPDATE telva_fis.apuracao_icms_st t
     SET valor_saida = coalesce(c.valor_saida, 0),
         valor_entrada = coalesce(c.valor_entrada, 0),
         valor_devolucao_icms_st = coalesce(c.valor_devolucao, 0),
         saldo_credor_periodo_anterior = coalesce(c.saldo_anterior, 0)
    FROM telva_fis.apuracao_icms_st t2
    LEFT JOIN apuracao_st_calculo c ON c.uf = t2.uf
   WHERE t.id_apuracao_icms_st = t2.id_apuracao_icms_st AND t2.id_apuracao_icms = p_id_apuracao_icms;

  DELETE FROM telva_fis.apuracao_icms_st t
   WHERE t.id_apuracao_icms = p_id_apuracao_icms
     AND NOT EXISTS (SELECT 1 FROM apuracao_st_calculo c WHERE c.uf = t.uf)
     AND NOT EXISTS (SELECT 1 FROM telva_fis.apuracao_icms_st_item i WHERE i.id_apuracao_icms_st = t.id_apuracao_icms_st)
     AND t.id_tabela_obrigacao_icms IS NOT DISTINCT FROM v_param.id_tabela_obrigacao_st
     AND NULLIF(trim(t.codigo_receita_efd), '') IS NOT DISTINCT FROM NULLIF(trim(v_param.codigo_receita_st), '')
     AND (t.data_vencimento_recolher IS NULL OR t.data_vencimento_recolher = v_vencimento);

  INSERT INTO telva_fis.apuracao_icms_st
    (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida, valor_entrada, valor_devolucao_icms_st,
     saldo_credor_periodo_anterior, id_tabela_obrigacao_icms, codigo_receita_efd, data_vencimento_recolher)
  SELECT nextval('telva_fis.sq_apuracao_icms_st'), p_id_apuracao_icms, c.uf, c.valor_saida, c.valor_entrada,
         c.valor_devolucao, c.saldo_anterior, v_param.id_tabela_obrigacao_st, v_param.codigo_receita_st, v_vencimento
    FROM (SELECT * FROM apuracao_st_calculo ORDER BY uf) c
   WHERE NOT EXISTS (SELECT 1 FROM telva_fis.apuracao_icms_st t
                      WHERE t.id_apuracao_icms = p_id_apuracao_icms AND t.uf = c.uf);
END
$$;
