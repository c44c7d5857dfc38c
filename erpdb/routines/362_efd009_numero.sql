-- A number as the older EFD writers print an amount they leave unformatted: the shortest form
-- (no trailing zeros, no decimal point for a whole number) with a decimal comma; NULL stays NULL.
CREATE OR REPLACE FUNCTION telva_fis.efd009_numero(p_valor numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT replace(rtrim(rtrim(to_char(p_valor, 'FM99999999999999990.9999999999'), '0'), '.'), '.', ',')
$$;

GRANT EXECUTE ON FUNCTION telva_fis.efd009_numero(numeric) TO telva_user;
