-- Display forms of a company's registrations and the companies a user may see (the settlement
-- list's company box).

-- A CNPJ of 14 digits as "12.345.678/0001-95", a CPF of 11 as "123.456.789-09"; anything else
-- is returned trimmed as it came (a foreign or incomplete number is shown, not hidden).
CREATE FUNCTION telva.formata_cnpj(p_cgc varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE length(d)
           WHEN 14 THEN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/'
                        || substr(d, 9, 4) || '-' || substr(d, 13, 2)
           WHEN 11 THEN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-'
                        || substr(d, 10, 2)
           ELSE NULLIF(trim(p_cgc), '')
         END::varchar
    FROM (SELECT regexp_replace(coalesce(p_cgc, ''), '[^0-9]', '', 'g') AS d) x
$$;

-- A state registration in the mask its state prints, when the number of digits fits it; a
-- registration of another length, of a state without a mask here, or of a natural person (whose
-- registration is an identity card or a rural producer's number) is given as its digits. A text
-- without digits (e.g. "ISENTO") comes back trimmed.
CREATE FUNCTION telva.formata_rg_inscricao(p_inscricao varchar, p_tipo_pessoa varchar, p_uf varchar)
RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d    text := regexp_replace(coalesce(p_inscricao, ''), '[^0-9]', '', 'g');
  mask text;
  out  text := '';
  i    integer := 1;
  c    char;
BEGIN
  IF d = '' THEN
    RETURN NULLIF(trim(p_inscricao), '');
  END IF;
  IF upper(coalesce(p_tipo_pessoa, 'J')) = 'F' THEN
    RETURN d;
  END IF;
  -- '9' stands for a digit.
  mask := CASE upper(coalesce(p_uf, ''))
            WHEN 'SP' THEN CASE length(d) WHEN 12 THEN '999.999.999.999' END
            WHEN 'MS' THEN CASE length(d) WHEN 9 THEN '99.999.999-9' END
            WHEN 'GO' THEN CASE length(d) WHEN 9 THEN '99.999.999-9' END
            WHEN 'MT' THEN CASE length(d) WHEN 11 THEN '9999999999-9' END
            WHEN 'PR' THEN CASE length(d) WHEN 10 THEN '99999999-99' END
            WHEN 'RJ' THEN CASE length(d) WHEN 8 THEN '99.999.99-9' END
            WHEN 'MG' THEN CASE length(d) WHEN 13 THEN '999.999.999/9999' END
            WHEN 'RS' THEN CASE length(d) WHEN 10 THEN '999/9999999' END
            WHEN 'SC' THEN CASE length(d) WHEN 9 THEN '999.999.999' END
          END;
  IF mask IS NULL THEN
    RETURN d;
  END IF;
  FOREACH c IN ARRAY regexp_split_to_array(mask, '') LOOP
    IF c = '9' THEN
      out := out || substr(d, i, 1);
      i := i + 1;
    ELSE
      out := out || c;
    END IF;
  END LOOP;
  RETURN out;
END
$$;

-- 1 when the connected user may see the company, 0 when a row of TELVA.EMPRESA_USUARIO_NEGADA
-- hides it from that user.
CREATE FUNCTION telva.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM telva.empresa_usuario_negada n
                            WHERE lower(n.usuario) = lower(current_user)
                              AND n.codigo_empresa = p_codigo_empresa)
              THEN 0 ELSE 1 END::numeric
$$;
