-- TELVA_MAT.CNPJ: 'S' when the CNPJ's check digits are right, else 'N'. Points, slashes, dashes
-- and blanks are ignored and a number shorter than 14 digits is taken with its leading zeros,
-- as the EFD writes it; any other character, more than 14 digits or one digit repeated 14
-- times is invalid.
CREATE OR REPLACE FUNCTION telva_mat.cnpj(p_cnpj varchar)
RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_numero varchar := translate(COALESCE(p_cnpj, ''), './- ', '');
  v_soma integer;
  v_digito integer;
  v_pesos integer[] := ARRAY[6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2];
BEGIN
  IF v_numero !~ '^[0-9]{1,14}$' THEN
    RETURN 'N';
  END IF;
  v_numero := lpad(v_numero, 14, '0');
  IF v_numero ~ '^(.)\1{13}$' THEN
    RETURN 'N';
  END IF;
  -- The first check digit weighs the first 12 digits 5..2, 9..2; the second the first 13 digits 6..2, 9..2.
  FOR n IN 12..13 LOOP
    v_soma := 0;
    FOR i IN 1..n LOOP
      v_soma := v_soma + CAST(substr(v_numero, i, 1) AS integer) * v_pesos[i + 13 - n];
    END LOOP;
    v_digito := CASE WHEN v_soma % 11 < 2 THEN 0 ELSE 11 - v_soma % 11 END;
    IF v_digito <> CAST(substr(v_numero, n + 1, 1) AS integer) THEN
      RETURN 'N';
    END IF;
  END LOOP;
  RETURN 'S';
END
$$;
GRANT EXECUTE ON FUNCTION telva_mat.cnpj(varchar) TO telva_user;
