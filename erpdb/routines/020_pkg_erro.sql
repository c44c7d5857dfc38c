-- PKG_ERRO.MENSAGEM_ERRO: the text the user reads for a raw error message. Known messages of
-- the server are put in Portuguese; our own routines already raise Portuguese texts, which pass
-- unchanged, as does anything unknown.
CREATE TABLE telva.traducao_erro (
  padrao    varchar(400) PRIMARY KEY,  -- a POSIX regular expression on the raw message
  mensagem  varchar(400) NOT NULL      -- \1 and the like take the expression's groups
);
INSERT INTO telva.traducao_erro (padrao, mensagem) VALUES
  ('^duplicate key value violates unique constraint "([^"]+)"', 'Registro já cadastrado (restrição \1).'),
  ('^update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)".*', 'Registro de \1 possui dependentes e não pode ser alterado ou excluído (restrição \2).'),
  ('^insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)".*', 'Registro relacionado não encontrado em \1 (restrição \2).'),
  ('^null value in column "([^"]+)".*violates not-null constraint.*', 'O campo \1 deve ser preenchido.'),
  ('^value too long for type .*', 'Valor maior que o tamanho do campo.'),
  ('^permission denied for .*', 'Usuário sem permissão para esta operação.'),
  ('^division by zero$', 'Divisão por zero.');
GRANT SELECT ON telva.traducao_erro TO telva_user;

CREATE FUNCTION pkg_erro.mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  r record;
  v_texto text := coalesce(p_mensagem, '');
BEGIN
  FOR r IN SELECT padrao, mensagem FROM telva.traducao_erro ORDER BY padrao LOOP
    IF v_texto ~ r.padrao THEN
      RETURN regexp_replace(v_texto, r.padrao || '.*$', r.mensagem);
    END IF;
  END LOOP;
  RETURN v_texto;
END
$$;
