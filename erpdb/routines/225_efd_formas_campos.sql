-- The forms of the fields of the EFD lines, as plain expressions the planner inlines into the
-- queries that use them, so that a month of items costs no function call per row.

-- A number in a to_char mask that the line writers can check: on a value the mask cannot hold,
-- which to_char writes as "#"s, the "#"s followed by the value (rounded to the mask's decimals)
-- in parentheses, "####.##(12345.00)"; the line writer stops the file there, naming the field
-- and the value. A replace of "." by "," around it turns both.
--   efd_mascara(valor, mascara, limite): to_char below `limite`, the checked path from it on.
--     `limite` is the smallest absolute value the mask cannot hold as to_char rounds it (half
--     away from zero), 10^integer digits - 0.5 * 10^-decimals: 9999.995 for "FM9990.00",
--     9999.5 for "FM0000", 9999999999999999.995 for "FM9999999999999990.00". The queries give
--     it as a literal: inlined by the planner where the value is a column, an aggregate or a
--     few operators on them, the form costs per row one to_char and one comparison with a
--     constant, and planning it no more than one function's inlining.
--   efd_mascara_cheia: the checked path, to_char and the value where it wrote "#"s.
CREATE OR REPLACE FUNCTION telva_fis.efd_mascara_cheia(valor numeric, mascara text)
RETURNS text LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN strpos(t, '#') > 0
              THEN t || '(' || CAST(round(valor, length(split_part(regexp_replace(mascara, '^[Ff][Mm]', ''), '.', 2))) AS text) || ')'
              ELSE t END
    FROM (SELECT to_char(valor, mascara) t) x
$$;

CREATE OR REPLACE FUNCTION telva_fis.efd_mascara(valor numeric, mascara text, limite numeric)
RETURNS text LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN abs(valor) >= limite THEN telva_fis.efd_mascara_cheia(valor, mascara) ELSE to_char(valor, mascara) END
$$;

-- A value with `casas` decimals and a decimal comma, rounded half away from zero, "-" for a
-- negative value: to_char(valor, 'FM9999999999999990.00...') with "," for ".". The cast of
-- the rounded value to text gives the same text at a fraction of to_char's cost; a value near
-- or above 16 integer digits (and NaN, null) takes efd_mascara's checked path, which follows a
-- value the mask cannot hold with the value ("################,##(12345678901234567,00)").
-- Stable as to_char is: the planner inlines no immutable function whose body is not.
CREATE OR REPLACE FUNCTION telva_fis.efd_decimal(valor numeric, casas integer)
RETURNS text LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN abs(valor) < 9999999999999999 THEN replace(CAST(round(valor, casas) AS text), '.', ',')
              ELSE replace(telva_fis.efd_mascara_cheia(valor, 'FM9999999999999990.' || repeat('0', casas)), '.', ',') END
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

GRANT EXECUTE ON FUNCTION telva_fis.efd_mascara_cheia(numeric, text), telva_fis.efd_mascara(numeric, text, numeric),
  telva_fis.efd_decimal(numeric, integer), telva_fis.efd_descricao_item(text)
  TO telva_user;
