-- The forms of the fields of the EFD lines, as plain expressions the planner inlines into the
-- queries that use them, so that a month of items costs no function call per row.

-- A value with `casas` decimals and a decimal comma, rounded half away from zero, "-" for a
-- negative value: to_char(valor, 'FM9999999999999990.00...') with "," for ".". The cast of
-- the rounded value to text gives the same text at a fraction of to_char's cost; a value near
-- or above 16 integer digits (and NaN, null) takes to_char itself. A value the mask cannot
-- hold, which to_char writes as "#"s, is followed by the value in parentheses
-- ("################,##(12345678901234567,00)"): the line writer stops the file there, naming
-- the field and the value. Stable as to_char is: the planner inlines no immutable function
-- whose body is not.
CREATE OR REPLACE FUNCTION telva_fis.efd_decimal(valor numeric, casas integer)
RETURNS text LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN abs(valor) < 9999999999999999 THEN replace(CAST(round(valor, casas) AS text), '.', ',')
              ELSE replace(to_char(valor, 'FM9999999999999990.' || repeat('0', casas)), '.', ',')
                   || CASE WHEN strpos(to_char(valor, 'FM9999999999999990.' || repeat('0', casas)), '#') > 0
                           THEN '(' || replace(CAST(round(valor, casas) AS text), '.', ',') || ')' ELSE '' END END
$$;

-- An item's description as the item registers write it: line breaks and tabs as blanks, the
-- accents of Portuguese dropped, trimmed; null when nothing is left. A text of printable ASCII
-- alone, which most are, skips the translation, whose cost grows with the letters it maps.
CREATE OR REPLACE FUNCTION telva_fis.efd_descricao_item(texto text)
RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT NULLIF(btrim(CASE WHEN texto !~ '[^ -~]' THEN texto
                           ELSE translate(texto, E'\r\n\táàâãäéèêëíìîïóòôõöúùûüçÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇ',
                                          '   aaaaaeeeeiiiiooooouuuucAAAAAEEEEIIIIOOOOOUUUUC') END), '')
$$;

GRANT EXECUTE ON FUNCTION telva_fis.efd_decimal(numeric, integer), telva_fis.efd_descricao_item(text) TO telva_user;
