-- The demo month of company 1 copied into another month, so the demo road can close a month of
-- every older EFD layout (one month of each layout's years) from the same documents. What is
-- copied, with its dates moved by whole months and its keys and references renumbered:
--   the documents of the company issued in the month and in the 31 months before it (the CIAP
--   goods' acquisitions), with their items, observations, adjustments, returns, duplicates,
--   coupons, Z readings, CT-e, disablements, entry and exit notes, the exit records of the
--   documents (the coupons an invoice refers to);
--   the stock (movements, ledgers, product costs) and the production of the month (orders,
--   requisitions, reprocessing, transformations, slaughter), the cattle settlement and the
--   export's invoice and containers;
--   the CIAP goods with their instalments;
--   the settlement of the month before (closed, with its IPI, ST and DIFAL balances, which the
--   copied month brings forward), the copied month's own settlement (open, with the options
--   of the demo month) and the demo month's manual adjustment entries with their documents.
-- The fiscal year of the company is copied when none holds the new month. Each copy takes ids
-- of its own (the old id plus a multiple of 5*10^7 given by the month, within the integer range),
-- above what the demo's sequences reach. The access keys get the new month and their check digit.

CREATE FUNCTION telva_fis.demo_chave_mes(p_chave varchar, p_meses integer) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  base text;
  soma integer := 0;
  peso integer := 2;
  dv   integer;
BEGIN
  IF p_chave IS NULL OR p_chave !~ '^[0-9]{44}$' THEN
    RETURN p_chave;
  END IF;
  base := substr(p_chave, 1, 2)
          || to_char(to_date('20' || substr(p_chave, 3, 4), 'YYYYMM') + make_interval(months => p_meses), 'YYMM')
          || substr(p_chave, 7, 37);
  FOR i IN REVERSE length(base)..1 LOOP
    soma := soma + substr(base, i, 1)::integer * peso;
    peso := CASE WHEN peso = 9 THEN 2 ELSE peso + 1 END;
  END LOOP;
  dv := 11 - soma % 11;
  RETURN base || CASE WHEN dv >= 10 THEN 0 ELSE dv END;
END
$$;

-- Copies the rows of `p_tabela` that `p_filtro` (over alias t) selects: the primary key moved
-- by `p_deslocamento` (or taken from the row it belongs to), every column that names a copied
-- row by its key renumbered, dates moved by `p_meses` months, access keys remade.
CREATE FUNCTION telva_fis.demo_copia_linhas(p_tabela regclass, p_filtro text, p_deslocamento numeric,
                                            p_meses integer) RETURNS integer
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_pk      text;
  v_pk_ref  regclass;
  v_colunas text := '';
  v_valores text := '';
  v_n       integer;
  c         record;
BEGIN
  SELECT a.attname INTO v_pk
    FROM pg_constraint k JOIN pg_attribute a ON a.attrelid = k.conrelid AND a.attnum = k.conkey[1]
   WHERE k.conrelid = p_tabela AND k.contype = 'p' AND array_length(k.conkey, 1) = 1;

  FOR c IN
    SELECT a.attname, format_type(a.atttypid, a.atttypmod) AS tipo, a.atttypid,
           -- the copied table this column names: a declared key, or the key column's own name
           COALESCE((SELECT f.confrelid FROM pg_constraint f
                      WHERE f.conrelid = p_tabela AND f.contype = 'f' AND f.conkey = ARRAY[a.attnum]
                        AND EXISTS (SELECT 1 FROM pg_temp.demo_mapa m WHERE m.tabela = f.confrelid) LIMIT 1),
                    (SELECT DISTINCT m.tabela FROM pg_temp.demo_mapa m
                      JOIN pg_constraint p ON p.conrelid = m.tabela AND p.contype = 'p'
                                           AND array_length(p.conkey, 1) = 1
                      JOIN pg_attribute pa ON pa.attrelid = p.conrelid AND pa.attnum = p.conkey[1]
                     WHERE pa.attname = a.attname AND m.tabela <> p_tabela
                       AND a.attname IS DISTINCT FROM v_pk LIMIT 1),
                    -- a key named as the row it refers to (the exit record's referred document)
                    (SELECT DISTINCT m.tabela FROM pg_temp.demo_mapa m
                      JOIN pg_constraint p ON p.conrelid = m.tabela AND p.contype = 'p'
                                           AND array_length(p.conkey, 1) = 1
                      JOIN pg_attribute pa ON pa.attrelid = p.conrelid AND pa.attnum = p.conkey[1]
                     WHERE pa.attname || '_referencia' = a.attname LIMIT 1)) AS referencia
      FROM pg_attribute a
     WHERE a.attrelid = p_tabela AND a.attnum > 0 AND NOT a.attisdropped AND a.attgenerated = ''
     ORDER BY a.attnum
  LOOP
    v_colunas := v_colunas || CASE WHEN v_colunas = '' THEN '' ELSE ', ' END || quote_ident(c.attname);
    v_valores := v_valores || CASE WHEN v_valores = '' THEN '' ELSE ', ' END ||
      CASE
        WHEN c.referencia IS NOT NULL THEN
          format('COALESCE((SELECT m.novo FROM pg_temp.demo_mapa m WHERE m.tabela = %s AND m.antigo = t.%I), t.%I)',
                 c.referencia::oid, c.attname, c.attname)
        WHEN c.attname = v_pk THEN format('t.%I + %s', c.attname, p_deslocamento)
        -- the document's own sequences, which its CT-e, exit and entry notes and its CIAP goods
        -- (by the entry item's sequence) name also where the row they stand for is older than
        -- the copied span
        WHEN c.attname IN ('sequencial_nota', 'sequencial_nota_saida', 'sequencial_item', 'sequencial_item_entrada') THEN
          format('t.%I + CASE WHEN t.%I IS NULL THEN NULL ELSE %s END', c.attname, c.attname, p_deslocamento)
        WHEN c.atttypid IN ('date'::regtype, 'timestamp'::regtype, 'timestamptz'::regtype) THEN
          format('(t.%I + make_interval(months => %s))::%s', c.attname, p_meses, c.tipo)
        WHEN c.attname = 'chave_acesso' THEN format('telva_fis.demo_chave_mes(t.%I, %s)', c.attname, p_meses)
        ELSE format('t.%I', c.attname)
      END;
    IF c.attname = v_pk AND c.referencia IS NOT NULL THEN
      v_pk_ref := c.referencia;
    END IF;
  END LOOP;

  IF v_pk IS NOT NULL THEN
    EXECUTE format('INSERT INTO pg_temp.demo_mapa (tabela, antigo, novo) SELECT %s, t.%I, %s FROM %s t WHERE %s',
                   p_tabela::oid, v_pk,
                   CASE WHEN v_pk_ref IS NULL THEN format('t.%I + %s', v_pk, p_deslocamento)
                        ELSE format('(SELECT m.novo FROM pg_temp.demo_mapa m WHERE m.tabela = %s AND m.antigo = t.%I)',
                                    v_pk_ref::oid, v_pk) END,
                   p_tabela, p_filtro);
  END IF;
  EXECUTE format('INSERT INTO %s (%s) SELECT %s FROM %s t WHERE %s', p_tabela, v_colunas, v_valores, p_tabela, p_filtro);
  GET DIAGNOSTICS v_n = ROW_COUNT;
  RETURN v_n;
END
$$;

-- The demo month copied into month `p_mes` of `p_ano`; returns the new month's settlement,
-- open, for the road to compute, close and write.
CREATE FUNCTION telva_fis.demo_copia_mes(p_ano integer, p_mes integer) RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_ini   timestamp := date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0);
  v_fim   timestamp := v_ini + INTERVAL '1 month';
  v_desde timestamp := v_ini - INTERVAL '31 months';
  v_alvo  timestamp := make_timestamp(p_ano, p_mes, 1, 0, 0, 0);
  v_meses integer := (p_ano * 12 + p_mes) - (extract(year FROM v_ini)::integer * 12 + extract(month FROM v_ini)::integer);
  v_desl  numeric := ((p_ano - 2008) * 2 + CASE WHEN p_mes > 6 THEN 1 ELSE 0 END) * 50000000::numeric;
  v_mes   numeric;
  v_novo  numeric;
  -- each row: the table and which of its rows belong to the month
  v_tabelas text[][] := ARRAY[
    ['telva_nfe.nota_fiscal', 't.codigo_empresa = 1 AND t.data_emissao >= $1 AND t.data_emissao < $2'],
    ['telva_nfe.item_nota', 'id_nota_fiscal'],
    ['telva_fis.observacao_livro', 'id_nota_fiscal'],
    ['telva_nfe.nota_fiscal_ajuste', 'id_nota_fiscal'],
    ['telva_nfe.nota_fiscal_devolucao', 'id_nota_fiscal'],
    ['telva_mat.vencimentos_nota', 'id_nota_fiscal'],
    ['telva_fis.tributacao_saida', 'id_item_nota'],
    ['telva_pdv.cupom', 't.codigo_empresa = 1 AND t.data_emissao >= $1 AND t.data_emissao < $2'],
    ['telva_pdv.cupom_recebimento', 'id_cupom'],
    ['telva_fis.reducao_z', 't.codigo_empresa = 1 AND t.data >= $1 AND t.data < $2'],
    ['telva_fis.reducao_z_item', 'id_reducao_z'],
    -- the exit notes of the span and the exit records of the copied documents, which the point
    -- of sale writes without a date
    ['telva_mat.nota_saida', 't.codigo_empresa = 1 AND (t.data_emissao >= $1 AND t.data_emissao < $2'
                             ' OR t.sequencial_nota IN (SELECT n.sequencial_nota FROM telva_nfe.nota_fiscal n'
                             ' WHERE n.id_nota_fiscal IN (SELECT m.antigo FROM pg_temp.demo_mapa m'
                             ' WHERE m.tabela = ''telva_nfe.nota_fiscal''::regclass)))'],
    ['telva_fis.cte', 't.codigo_empresa = 1 AND t.data_emissao >= $1 AND t.data_emissao < $2'],
    ['telva_fis.inutilizacao_cte', 't.codigo_empresa = 1 AND t.data_criacao >= $1 AND t.data_criacao < $2'],
    ['telva_mat.inutilizacao_nfe', 't.codigo_empresa = 1 AND t.data_criacao >= $1 AND t.data_criacao < $2'],
    ['telva_pdv.inutilizacao_nfce', 't.codigo_empresa = 1 AND t.data_criacao >= $1 AND t.data_criacao < $2'],
    ['telva_mat.nota_entrada', 't.codigo_empresa = 1 AND t.data_emissao >= $1 AND t.data_emissao < $2'],
    ['telva_mat.item_entrada', 'sequencial_nota_entrada'],
    ['telva_mat.item_entrada_composto', 'sequencial_item_entrada'],
    ['telva_mat.nota_entrada_documentos', 'sequencial_nota_entrada'],
    ['telva_fis.bem', 't.codigo_empresa = 1 AND t.data_aquisicao >= $1 AND t.data_aquisicao < $2'],
    ['telva_fis.bem_agregado', 'id_bem'],
    ['telva_fis.conta_corrente_ciap', 'id_bem'],
    ['telva_pec.nota_fiscal_produtor', 't.data_emissao >= $3 AND t.data_emissao < $2'],
    ['telva_pec.acerto', 't.codigo_empresa = 1 AND t.data_acerto >= $3 AND t.data_acerto < $2'],
    ['telva_pec.acerto_nota_fiscal', 'id_acerto'],
    ['telva_pec.lote_abate', 't.data >= $3 AND t.data < $2'],
    ['telva_pec.carcaca_pesagem', 'id_lote_abate'],
    ['telva_pcp.tabela_pcp', 't.data_programacao >= $3 AND t.data_programacao < $2'],
    ['telva_pcp.item_tabela_pcp', 'id_tabela_pcp'],
    ['telva_pcp.lote_entrada', 'id_tabela_pcp'],
    ['telva_pcp.quarteio', 'id_lote_entrada'],
    ['telva_pcp.ordem_producao', 'id_tabela_pcp'],
    ['telva_pcp.tabela_pcp_ret_beneficiamento', 'id_tabela_pcp'],
    ['telva_pcp.tabela_pcp_rem_beneficiamento', 'id_tabela_pcp'],
    ['telva_pec.pesagem_desossa', 'id_tabela_pcp'],
    ['telva_mat.requisicao', 't.data_atendimento >= $3 AND t.data_atendimento < $2'],
    ['telva_mat.item_requisicao', 'id_requisicao'],
    ['telva_pcp.transformacao_produto', 't.codigo_empresa = 1 AND t.data_fechamento >= $3 AND t.data_fechamento < $2'],
    ['telva_mat.estoque', 't.data_movimento >= $1 AND t.data_movimento < $2 AND t.codigo_almoxarifado IN'
                          ' (SELECT codigo_almoxarifado FROM telva_mat.almoxarifado WHERE codigo_empresa = 1)'],
    ['telva_mat.conta_corrente_estoque', 't.data_saldo >= $1 AND t.data_saldo < $2 AND t.codigo_almoxarifado IN'
                                         ' (SELECT codigo_almoxarifado FROM telva_mat.almoxarifado WHERE codigo_empresa = 1)'],
    ['telva_ven.conta_corrente_produto', 't.data_saldo >= $1 AND t.data_saldo < $2'],
    ['telva_pcp.custo_produto', 't.data_custo >= $1 AND t.data_custo < $2'],
    ['telva_ven.invoice', 't.data_sd >= $3 AND t.data_sd < $2'],
    ['telva_ven.container', 'id_invoice'],
    ['telva_ven.container_produto', 'id_container'],
    ['telva_ven.container_export_indireta', 'id_container'],
    ['telva_fis.apuracao_icms', 't.codigo_empresa = 1 AND t.tipo = ''P'' AND t.data_inicial = $3 - INTERVAL ''1 month'''],
    ['telva_fis.apuracao_ipi', 'id_apuracao_ipi@telva_fis.apuracao_icms'],
    ['telva_fis.apuracao_icms_st', 'id_apuracao_icms'],
    ['telva_fis.apuracao_difal', 'id_apuracao_icms']];
  v_filtro text;
  v_pai    regclass;
  i        integer;
BEGIN
  IF v_meses = 0 THEN
    RAISE EXCEPTION 'demo_copia_mes: % / % is the demo month itself', p_mes, p_ano;
  END IF;
  CREATE TEMP TABLE IF NOT EXISTS demo_mapa (tabela oid, antigo numeric, novo numeric, PRIMARY KEY (tabela, antigo));
  TRUNCATE pg_temp.demo_mapa;

  FOR i IN 1..array_length(v_tabelas, 1) LOOP
    v_filtro := v_tabelas[i][2];
    IF v_filtro ~ '@' THEN
      -- a child whose column names the copied rows of another table
      v_pai := split_part(v_filtro, '@', 2)::regclass;
      v_filtro := format('t.%I IN (SELECT m.antigo FROM pg_temp.demo_mapa m WHERE m.tabela = %s)',
                         split_part(v_filtro, '@', 1), v_pai::oid);
    ELSIF v_filtro !~ ' ' THEN
      -- a child: the rows that name a copied row of the table whose key this column is
      v_pai := NULL;
      SELECT m.tabela::regclass INTO v_pai
        FROM pg_temp.demo_mapa m
        JOIN pg_constraint p ON p.conrelid = m.tabela AND p.contype = 'p' AND array_length(p.conkey, 1) = 1
        JOIN pg_attribute pa ON pa.attrelid = p.conrelid AND pa.attnum = p.conkey[1]
       WHERE pa.attname = v_filtro AND m.tabela <> v_tabelas[i][1]::regclass
       LIMIT 1;
      IF v_pai IS NULL THEN
        CONTINUE;
      END IF;
      v_filtro := format('t.%I IN (SELECT m.antigo FROM pg_temp.demo_mapa m WHERE m.tabela = %s)', v_filtro, v_pai::oid);
    ELSE
      -- $1..$3: the span of the documents, the month's end and its start
      v_filtro := replace(replace(replace(v_filtro, '$1', quote_literal(v_desde) || '::timestamp'),
                                  '$2', quote_literal(v_fim) || '::timestamp'), '$3', quote_literal(v_ini) || '::timestamp');
    END IF;
    PERFORM telva_fis.demo_copia_linhas(v_tabelas[i][1]::regclass, v_filtro, v_desl, v_meses);
  END LOOP;
  UPDATE telva_fis.apuracao_icms a
     SET ano = extract(year FROM a.data_inicial), mes = extract(month FROM a.data_inicial),
         data_final = a.data_inicial + INTERVAL '1 month' - INTERVAL '1 day'
   WHERE a.id_apuracao_icms IN (SELECT m.novo FROM pg_temp.demo_mapa m WHERE m.tabela = 'telva_fis.apuracao_icms'::regclass);
  UPDATE telva_fis.apuracao_ipi a
     SET ano = extract(year FROM a.data_inicial), mes = extract(month FROM a.data_inicial),
         data_final = a.data_inicial + INTERVAL '1 month' - INTERVAL '1 day'
   WHERE a.id_apuracao_ipi IN (SELECT m.novo FROM pg_temp.demo_mapa m WHERE m.tabela = 'telva_fis.apuracao_ipi'::regclass);

  -- Before the layouts that know the consumer's electronic invoice (model 65), its documents
  -- are copied as electronic invoices (model 55), with a key of that model. An electronic
  -- invoice always names its recipient, where the consumer's may leave it out: an anonymous
  -- sale goes to José Alves da Silva of Dourados (entity 33), a consumer the demo knows by his CPF.
  IF pkg_apuracao_icms.buscaversaoefdfiscal(v_alvo) < '008' THEN
    UPDATE telva_nfe.nota_fiscal n
       SET modelo = '55',
           chave_acesso = telva_fis.demo_chave_mes(substr(n.chave_acesso, 1, 20) || '55' || substr(n.chave_acesso, 23), 0),
           id_entidade = COALESCE(n.id_entidade, 33)
     WHERE n.modelo = '65'
       AND n.id_nota_fiscal IN (SELECT m.novo FROM pg_temp.demo_mapa m WHERE m.tabela = 'telva_nfe.nota_fiscal'::regclass);
  END IF;

  -- The fiscal year of the new month, from the demo month's.
  IF NOT EXISTS (SELECT 1 FROM telva_fis.configuracao_exercicio c
                  WHERE c.codigo_empresa = 1 AND v_alvo BETWEEN c.data_inicio AND c.data_final) THEN
    PERFORM telva_fis.demo_copia_linhas('telva_fis.configuracao_exercicio',
      format('t.codigo_empresa = 1 AND %L::timestamp BETWEEN t.data_inicio AND t.data_final', v_ini), v_desl, v_meses);
    UPDATE telva_fis.configuracao_exercicio c
       SET data_inicio = make_timestamp(p_ano, 1, 1, 0, 0, 0), data_final = make_timestamp(p_ano, 12, 31, 0, 0, 0)
     WHERE c.id_configuracao_exercicio IN (SELECT m.novo FROM pg_temp.demo_mapa m
                                            WHERE m.tabela = 'telva_fis.configuracao_exercicio'::regclass);
  END IF;

  -- The new month's settlement, open, with the options, accountant and payment data of the demo
  -- month's; its manual adjustment entries come along. The company is an industrial
  -- establishment (transformation, class 00): from layout 014 on, register 0002 gives that
  -- class and the settlement cannot be saved without it, though the demo month leaves it empty.
  SELECT a.id_apuracao_icms INTO v_mes FROM telva_fis.apuracao_icms a
   WHERE a.codigo_empresa = 1 AND a.tipo = 'P' AND a.data_inicial = v_ini;
  IF v_mes IS NULL THEN
    RAISE EXCEPTION 'demo_copia_mes: the demo month has no settlement';
  END IF;
  v_novo := v_mes + v_desl;
  INSERT INTO telva_fis.apuracao_icms
    (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, ano, mes, nome_contador, cpf_contador,
     crc_contador, id_entidade_escritorio, atividade_preponderante, efd_clas_estab_ind, tipo_escrituracao,
     id_tabela_obrigacao_icms, codigo_receita_efd, data_vencimento_recolher, gera_bloco_k, bloco_k_completo,
     tipo_doc_bloco_k, gera_bloco_1400, gera_registro_c197, saida_credito_registro_e110, saida_registro_e111,
     devolucao_saida_credito_e110, devolucao_saida_debito_e110, devolucao_saida_e111, id_historico_icms)
  SELECT v_novo, a.codigo_empresa, 'P', v_alvo, v_alvo + INTERVAL '1 month' - INTERVAL '1 day', p_ano, p_mes,
         a.nome_contador, a.cpf_contador, a.crc_contador, a.id_entidade_escritorio, a.atividade_preponderante,
         COALESCE(a.efd_clas_estab_ind,
                  CASE WHEN a.atividade_preponderante = 0
                        AND pkg_apuracao_icms.buscaversaoefdfiscal(v_alvo) >= '014' THEN 0 END),
         a.tipo_escrituracao, a.id_tabela_obrigacao_icms, a.codigo_receita_efd,
         v_alvo + INTERVAL '1 month 9 days', a.gera_bloco_k, a.bloco_k_completo, a.tipo_doc_bloco_k,
         a.gera_bloco_1400, a.gera_registro_c197, a.saida_credito_registro_e110, a.saida_registro_e111,
         a.devolucao_saida_credito_e110, a.devolucao_saida_debito_e110, a.devolucao_saida_e111, a.id_historico_icms
    FROM telva_fis.apuracao_icms a WHERE a.id_apuracao_icms = v_mes;
  INSERT INTO pg_temp.demo_mapa (tabela, antigo, novo) VALUES ('telva_fis.apuracao_icms'::regclass, v_mes, v_novo);
  PERFORM telva_fis.demo_copia_linhas('telva_fis.apuracao_icms_item',
    format('t.id_apuracao_icms = %s AND t.automatico = 0', v_mes), v_desl, v_meses);
  PERFORM telva_fis.demo_copia_linhas('telva_fis.historico_icms_doc',
    format('t.id_apuracao_icms_item IN (SELECT m.antigo FROM pg_temp.demo_mapa m WHERE m.tabela = %s)',
           'telva_fis.apuracao_icms_item'::regclass::oid), v_desl, v_meses);
  PERFORM telva_fis.demo_copia_linhas('telva_fis.historico_icms_doc_itens',
    format('t.id_historico_icms_doc IN (SELECT m.antigo FROM pg_temp.demo_mapa m WHERE m.tabela = %s)',
           'telva_fis.historico_icms_doc'::regclass::oid), v_desl, v_meses);
  PERFORM telva_fis.demo_copia_linhas('telva_fis.historico_icms_inf_adicionais',
    format('t.id_apuracao_icms_item IN (SELECT m.antigo FROM pg_temp.demo_mapa m WHERE m.tabela = %s)',
           'telva_fis.apuracao_icms_item'::regclass::oid), v_desl, v_meses);
  RETURN v_novo;
END
$$;
