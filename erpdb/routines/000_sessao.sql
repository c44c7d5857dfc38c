-- The session number of the connection (see telva.sessao): taken at the first write of a
-- connection and kept in a session setting. Taking one also removes the rows of connections
-- that have ended.
CREATE FUNCTION telva.sessao_atual() RETURNS integer
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_sessao integer := NULLIF(current_setting('telva.sessao', true), '')::integer;
  v_start  timestamptz;
BEGIN
  IF v_sessao IS NOT NULL THEN
    RETURN v_sessao;
  END IF;
  SELECT backend_start INTO v_start FROM pg_stat_activity WHERE pid = pg_backend_pid();
  v_sessao := nextval('telva.sq_sessao');
  INSERT INTO telva.sessao (sessao, pid, backend_start) VALUES (v_sessao, pg_backend_pid(), v_start);
  PERFORM set_config('telva.sessao', v_sessao::text, false);
  PERFORM telva.limpa_sessoes_encerradas();
  RETURN v_sessao;
END
$$;

-- The number of the connection for reading: null until the connection wrote a row.
CREATE FUNCTION telva.sessao_lida() RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT NULLIF(current_setting('telva.sessao', true), '')::integer
$$;

-- Runs inside the transaction of a caller's first write, so it must never wait: a session
-- that another cleaner is removing (its row locked, until that cleaner's transaction ends,
-- which may be a whole file run) is skipped and left for a later cleaner. The rows of an ended
-- session are touched only by the cleaner that holds its sessao row, and cleaners take those
-- rows in session order, so no two of them wait on each other. A transaction that reads one
-- snapshot throughout (a file's run) still sees a session that another cleaner removed since
-- that snapshot; it cannot lock that row, and skips it: the session is gone already.
CREATE FUNCTION telva.limpa_sessoes_encerradas() RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = telva, pg_catalog AS $$
DECLARE
  r record;
BEGIN
  FOR r IN
    SELECT s.sessao FROM telva.sessao s
     WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a
                        WHERE a.pid = s.pid AND a.backend_start = s.backend_start)
     ORDER BY s.sessao
  LOOP
    BEGIN
      PERFORM 1 FROM telva.sessao WHERE sessao = r.sessao FOR UPDATE SKIP LOCKED;
      IF FOUND THEN
        PERFORM telva.apaga_linhas_sessao(r.sessao);
        DELETE FROM telva.sessao WHERE sessao = r.sessao;
      END IF;
    EXCEPTION WHEN serialization_failure THEN
      NULL;
    END;
  END LOOP;
END
$$;

-- Every table keyed by session registers here what to delete when its session ends; later
-- features add their staging tables.
CREATE FUNCTION telva.apaga_linhas_sessao(p_sessao integer) RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  DELETE FROM telva.telva_session_row WHERE sessao = p_sessao;
  DELETE FROM telva.clausula_in_row WHERE sessao = p_sessao;
  DELETE FROM telva_fis.inconsistencia_contabil_pendente WHERE sessao = p_sessao;
  DELETE FROM telva_fis.inconsistencia_contabilizacao_row WHERE sessao = p_sessao;
END
$$;

ALTER TABLE telva.telva_session_row ALTER COLUMN sessao SET DEFAULT telva.sessao_atual();
ALTER TABLE telva.clausula_in_row ALTER COLUMN sessao SET DEFAULT telva.sessao_atual();
ALTER TABLE telva_fis.inconsistencia_contabil_pendente ALTER COLUMN sessao SET DEFAULT telva.sessao_atual();
ALTER TABLE telva_fis.inconsistencia_contabilizacao_row ALTER COLUMN sessao SET DEFAULT telva.sessao_atual();

-- Simple views are updatable: inserts take the session number by default, updates and deletes
-- see the connection's own rows only.
CREATE VIEW telva.telva_session AS
  SELECT name, n_value, c_value FROM telva.telva_session_row WHERE sessao = telva.sessao_lida();
CREATE VIEW telva.clausula_in AS
  SELECT chave, numero, data, caracter FROM telva.clausula_in_row WHERE sessao = telva.sessao_lida();
CREATE VIEW telva_fis.inconsistencia_contabilizacao AS
  SELECT id_inconsistencia, codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM telva_fis.inconsistencia_contabilizacao_row WHERE sessao = telva.sessao_lida();
GRANT SELECT, INSERT, DELETE ON telva.telva_session TO telva_user;
GRANT SELECT, INSERT, DELETE ON telva_fis.inconsistencia_contabilizacao TO telva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON telva.clausula_in TO telva_user;

-- A staging list of the writers that belongs to one connection, as the scratch lists do: the
-- table NAME_row keyed by the session number, whose rows go with their session (the foreign
-- key, so no clean-up list needs them), with the columns P_COLUNAS ("name type"; each one an
-- older table lacks is added), an index on the session unless P_INDICE_DA_SESSAO is false (the
-- table has an index of its own that starts with it), and the view NAME of the connection's
-- own rows in the order of P_COLUNAS, under which the writers read and fill the list. Runs
-- with the rights of its caller, which the database's files are; no user of the module calls it.
CREATE PROCEDURE telva.cria_lista_da_sessao(p_nome text, p_colunas text[], p_indice_da_sessao boolean DEFAULT true)
LANGUAGE plpgsql AS $$
DECLARE
  v_nome    text[] := parse_ident(p_nome);
  v_tabela  text := format('%I.%I', v_nome[1], v_nome[2] || '_row');
  v_coluna  text;
  v_nomes   text[] := '{}';
BEGIN
  EXECUTE format('CREATE TABLE IF NOT EXISTS %s (sessao integer NOT NULL DEFAULT telva.sessao_atual()'
                 ' REFERENCES telva.sessao ON DELETE CASCADE)', v_tabela);
  FOREACH v_coluna IN ARRAY p_colunas LOOP
    v_coluna := btrim(v_coluna);
    v_nomes := v_nomes || split_part(v_coluna, ' ', 1);
    EXECUTE format('ALTER TABLE %s ADD COLUMN IF NOT EXISTS %I %s', v_tabela, split_part(v_coluna, ' ', 1),
                   btrim(substr(v_coluna, length(split_part(v_coluna, ' ', 1)) + 1)));
  END LOOP;
  IF p_indice_da_sessao THEN
    EXECUTE format('CREATE INDEX IF NOT EXISTS %I ON %s (sessao)', v_nome[2] || '_sessao', v_tabela);
  END IF;
  EXECUTE format('CREATE OR REPLACE VIEW %I.%I AS SELECT %s FROM %s WHERE sessao = telva.sessao_lida()',
                 v_nome[1], v_nome[2], (SELECT string_agg(quote_ident(n), ', ') FROM unnest(v_nomes) n), v_tabela);
  EXECUTE format('GRANT SELECT, INSERT, DELETE ON %s, %I.%I TO telva_user', v_tabela, v_nome[1], v_nome[2]);
END
$$;
REVOKE ALL ON PROCEDURE telva.cria_lista_da_sessao(text, text[], boolean) FROM PUBLIC;
