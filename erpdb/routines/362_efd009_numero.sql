-- A number as the older EFD writers print an amount they leave unformatted: the shortest form
-- (no trailing zeros, no decimal point for a whole number) with a decimal comma; NULL stays NULL.
-- A value the mask cannot hold is followed by the value in parentheses, as efd_decimal does.
CREATE OR REPLACE FUNCTION telva_fis.efd009_numero(p_valor numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN strpos(t, '#') > 0 THEN replace(t, '.', ',') || '(' || replace(CAST(p_valor AS text), '.', ',') || ')'
              ELSE replace(rtrim(rtrim(t, '0'), '.'), '.', ',') END
    FROM (SELECT to_char(p_valor, 'FM99999999999999990.9999999999') t) m
$$;

GRANT EXECUTE ON FUNCTION telva_fis.efd009_numero(numeric) TO telva_user;
