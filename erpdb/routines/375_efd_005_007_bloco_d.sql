-- What block D of the EFD layouts 005 and 006 reads besides the tables of the later layouts:
-- the series of a freight record, the freight indicator of a document as typed, the access key
-- of the CT-e built from a freight record, a state's IBGE code and the older list of voided CT-e
-- numbers of every company.

ALTER TABLE telva_pec.frete_ctrc ADD COLUMN IF NOT EXISTS serie varchar(3);
-- The freight indicator of the document as the user typed it, in the file's own coding.
ALTER TABLE telva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS identificador_frete varchar(1);

-- The IBGE code of a state from its abbreviation; null for an unknown state.
CREATE OR REPLACE FUNCTION telva.codigo_uf_ibge(p_uf varchar)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CAST(e.codigo_ibge AS numeric) FROM telva_mat.estado e WHERE e.uf = upper(trim(p_uf))
$$;

-- The 44-digit access key of a CT-e: state, year and month of issue, the company's CNPJ, model,
-- series, number, form of issue 1, an eight-digit code from the record's id and the modulus 11
-- check digit. Null when the state, date or number is missing.
CREATE OR REPLACE FUNCTION telva_nfe.chave_acesso_cte(p_codigo_uf numeric, p_data_emissao timestamp,
                                                      p_codigo_empresa numeric, p_modelo numeric, p_serie varchar,
                                                      p_numero numeric, p_id numeric)
RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_cnpj  varchar;
  v_base  varchar;
  v_soma  integer := 0;
  v_peso  integer := 2;
  v_resto integer;
BEGIN
  IF p_codigo_uf IS NULL OR p_data_emissao IS NULL OR p_numero IS NULL THEN
    RETURN NULL;
  END IF;
  SELECT regexp_replace(COALESCE(e.cnpj, ''), '[^0-9]', '', 'g') INTO v_cnpj
    FROM telva_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa;
  v_base := lpad(CAST(trunc(p_codigo_uf) AS varchar), 2, '0')
         || to_char(p_data_emissao, 'YYMM')
         || lpad(COALESCE(v_cnpj, ''), 14, '0')
         || lpad(CAST(trunc(COALESCE(p_modelo, 57)) AS varchar), 2, '0')
         || lpad(COALESCE(NULLIF(regexp_replace(COALESCE(p_serie, ''), '[^0-9]', '', 'g'), ''), '0'), 3, '0')
         || lpad(CAST(trunc(p_numero) AS varchar), 9, '0')
         || '1'
         || lpad(CAST(mod(trunc(COALESCE(p_id, 0)), 100000000) AS varchar), 8, '0');
  FOR i IN REVERSE length(v_base)..1 LOOP
    v_soma := v_soma + CAST(substr(v_base, i, 1) AS integer) * v_peso;
    v_peso := CASE WHEN v_peso = 9 THEN 2 ELSE v_peso + 1 END;
  END LOOP;
  v_resto := mod(v_soma, 11);
  RETURN v_base || CASE WHEN v_resto < 2 THEN '0' ELSE CAST(11 - v_resto AS varchar) END;
END;
$$;

-- Every company's voided CT-e numbers created in the days of the period (the caller keeps its
-- own company).
CREATE SCHEMA IF NOT EXISTS pkg_inutilizacao_cte;
GRANT USAGE ON SCHEMA pkg_inutilizacao_cte TO telva_user;

CREATE OR REPLACE FUNCTION pkg_inutilizacao_cte.ppl_inutilizacao_cte(p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (codigo_empresa integer, serie varchar, numero varchar)
LANGUAGE sql STABLE AS $$
  SELECT i.codigo_empresa, CAST(i.serie AS varchar), CAST(i.numero AS varchar)
    FROM telva_fis.inutilizacao_cte i
   WHERE i.data_criacao >= date_trunc('day', p_data_inicial)
     AND i.data_criacao < date_trunc('day', p_data_final) + INTERVAL '1 day'
   ORDER BY i.codigo_empresa, i.serie, i.numero
$$;

GRANT EXECUTE ON FUNCTION telva.codigo_uf_ibge(varchar),
  telva_nfe.chave_acesso_cte(numeric, timestamp, numeric, numeric, varchar, numeric, numeric),
  pkg_inutilizacao_cte.ppl_inutilizacao_cte(timestamp, timestamp) TO telva_user;
