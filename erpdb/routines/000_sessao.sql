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
