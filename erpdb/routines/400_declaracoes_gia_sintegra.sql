-- Text, stock, price and scope routines that the GIA and Sintegra queries call.

-- The digits of a text; null for null.
CREATE OR REPLACE FUNCTION telva.so_numero(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT regexp_replace(p_texto, '[^0-9]', '', 'g')::varchar $$;

-- The letters of a text (empty gives null, as the ERP's routine does).
CREATE OR REPLACE FUNCTION telva.so_caracter(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(regexp_replace(p_texto, '[^A-Za-z]', '', 'g'), '')::varchar $$;

-- The text without line breaks and without blanks at both ends.
CREATE OR REPLACE FUNCTION telva.retira_espacos_enter(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT btrim(translate(p_texto, E'\r\n', ''))::varchar $$;

-- The company scope of the declarations: every company whose trimmed CNPJ and trimmed state
-- registration equal those of the chosen one, the chosen one included.
CREATE OR REPLACE FUNCTION telva_fis.empresas_declaracao(p_codigo_empresa numeric)
RETURNS TABLE (codigo_empresa integer)
LANGUAGE sql STABLE AS $$
  SELECT e.codigo_empresa
    FROM telva_fis.empresa e, telva_fis.empresa c
   WHERE c.codigo_empresa = p_codigo_empresa
     AND trim(e.cgc) = trim(c.cgc)
     AND trim(e.inscricao_estadual) = trim(c.inscricao_estadual)
  UNION
  SELECT p_codigo_empresa::integer
$$;

-- The head-office company of the scope: the first company of the scope that is nobody's branch
-- (the chosen company when every one is).
CREATE OR REPLACE FUNCTION telva_fis.empresa_matriz_declaracao(p_codigo_empresa numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
    (SELECT s.codigo_empresa FROM telva_fis.empresas_declaracao(p_codigo_empresa) s
      WHERE NOT EXISTS (SELECT 1 FROM telva_fis.filial f WHERE f.codigo_empresa_filial = s.codigo_empresa)
      ORDER BY s.codigo_empresa LIMIT 1),
    p_codigo_empresa::integer)
$$;

-- Stock of a material in a company on a date: the latest balance on or before it.
CREATE OR REPLACE FUNCTION telva_mat.estoque_atual(p_codigo_material numeric, p_data timestamp, p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT s.quantidade FROM telva_mat.saldo_estoque_data s
                    WHERE s.codigo_material = p_codigo_material AND s.codigo_empresa = p_codigo_empresa
                      AND s.data <= p_data
                    ORDER BY s.data DESC LIMIT 1), 0)
$$;

-- Price of a product in a price table on a date: the latest price on or before it, 0 when none.
CREATE OR REPLACE FUNCTION pkg_ajuste_preco_item.preco_calculado_data(p_tabela numeric, p_produto numeric, p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT p.preco FROM telva_ven.preco_produto_data p
                    WHERE p.sequencial_tabela_preco = p_tabela AND p.sequencial_produto = p_produto
                      AND p.data <= p_data
                    ORDER BY p.data DESC LIMIT 1), 0)
$$;

-- Voided CT-e numbers of a company in a period.
CREATE OR REPLACE FUNCTION pkg_cte.ppl_inutilizacao_cte(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                        p_data_final timestamp, p_tipo numeric)
RETURNS TABLE (data_criacao timestamp, serie varchar, numero varchar)
LANGUAGE sql STABLE AS $$
  SELECT i.data_criacao, i.serie, i.numero
    FROM telva_fis.inutilizacao_cte i
   WHERE i.codigo_empresa = p_codigo_empresa
     AND i.data_criacao BETWEEN p_data_inicial AND p_data_final
$$;

GRANT EXECUTE ON FUNCTION telva.so_numero(varchar), telva.so_caracter(varchar), telva.retira_espacos_enter(varchar),
  telva_fis.empresas_declaracao(numeric), telva_fis.empresa_matriz_declaracao(numeric),
  telva_mat.estoque_atual(numeric, timestamp, numeric),
  pkg_ajuste_preco_item.preco_calculado_data(numeric, numeric, timestamp),
  pkg_cte.ppl_inutilizacao_cte(numeric, timestamp, timestamp, numeric)
  TO telva_user;

-- Field forms of the fixed-width declarations ---------------------------------------------

-- A whole number of a fixed-width field: its digits zero-padded to the width. A value that
-- does not fit (more digits than the field, or negative, or with a fraction) stops the file
-- with a message naming the record, the field and the value: the server's number mask would
-- write "#" in its place, and lpad would cut it. Null gives null.
CREATE OR REPLACE FUNCTION telva_fis.campo_digitos(p_valor numeric, p_largura integer, p_registro varchar,
                                                   p_campo varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v numeric := p_valor;
BEGIN
  IF v IS NULL THEN
    RETURN NULL;
  END IF;
  IF v < 0 OR v <> trunc(v) OR length(CAST(v AS varchar)) > p_largura THEN
    RAISE EXCEPTION 'Registro %, campo %: o valor % não cabe no campo de % dígitos.', p_registro, p_campo, p_valor,
      p_largura;
  END IF;
  RETURN lpad(CAST(v AS varchar), p_largura, '0');
END
$$;

-- GIA amount: the value rounded to cents as 15 digits, a leading "-" when negative; zeros for
-- null. A value of 10^12 or more does not fit and stops the file.
CREATE OR REPLACE FUNCTION telva_fis.gia_valor(p_valor numeric) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v numeric := round(COALESCE(p_valor, 0), 2);
BEGIN
  IF abs(v) >= 1000000000000 THEN
    RAISE EXCEPTION 'Valor % excede o tamanho do campo', v;
  END IF;
  RETURN (CASE WHEN v < 0 THEN '-' ELSE '' END) || lpad((abs(v) * 100)::bigint::text, 15, '0');
END
$$;

-- GIA rate: the percentage with two decimals as 5 digits (17 gives 01700).
CREATE OR REPLACE FUNCTION telva_fis.gia_aliquota(p_aliquota numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT lpad((round(abs(COALESCE(p_aliquota, 0)), 2) * 100)::bigint::text, 5, '0')::varchar $$;

-- GIA adjustment code as five digits: an integer code as itself, a code with decimals cut to
-- two decimals and written with them, without the point (2.19 gives 00219).
CREATE OR REPLACE FUNCTION telva_fis.gia_codigo_subitem(p_codigo varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  texto text := replace(btrim(COALESCE(p_codigo, '')), ',', '.');
  v numeric;
BEGIN
  IF texto = '' OR texto !~ '^[0-9]*\.?[0-9]*$' THEN
    RETURN '00000';
  END IF;
  v := texto::numeric;
  RETURN lpad(replace(trim_scale(trunc(v, 2))::text, '.', ''), 5, '0');
END
$$;

-- XML text: the characters that would end an element or an attribute, escaped.
CREATE OR REPLACE FUNCTION telva_fis.xml_texto(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT replace(replace(replace(replace(replace(COALESCE(p_texto, ''), '&', '&amp;'), '<', '&lt;'), '>', '&gt;'),
                         '"', '&quot;'), '''', '&apos;')::varchar
$$;

-- Sintegra amount without decimal comma: cents in `p_largura` digits, zero-padded, a "-"
-- after the leading zeros when negative.
CREATE OR REPLACE FUNCTION telva_fis.sintegra_valor(p_valor numeric, p_largura integer) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v numeric := round(COALESCE(p_valor, 0), 2);
  digitos text := (abs(v) * 100)::bigint::text;
BEGIN
  IF length(digitos) > (p_largura - (CASE WHEN v < 0 THEN 1 ELSE 0 END)) THEN
    RAISE EXCEPTION 'Valor % excede o tamanho do campo', v;
  END IF;
  RETURN lpad(CASE WHEN v < 0 THEN '-' ELSE '' END || digitos, p_largura, '0');
END
$$;

-- Sintegra implied-decimal amount: `p_inteiros` integer and `p_decimais` decimal digits,
-- rounded, without separator; "-" in front when negative.
CREATE OR REPLACE FUNCTION telva_fis.sintegra_implicito(p_valor numeric, p_inteiros integer, p_decimais integer)
RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v numeric := round(COALESCE(p_valor, 0) * power(10::numeric, p_decimais));
  digitos text := abs(v)::text;
BEGIN
  IF length(digitos) > p_inteiros + p_decimais THEN
    RAISE EXCEPTION 'Valor % excede o tamanho do campo', p_valor;
  END IF;
  RETURN (CASE WHEN v < 0 THEN '-' ELSE '' END) || lpad(digitos, p_inteiros + p_decimais, '0');
END
$$;

-- Participant CNPJ/CPF: 14 zeros abroad and when there is none; else the digits as 14 digits.
CREATE OR REPLACE FUNCTION telva_fis.sintegra_cnpj(p_cpf_cnpj varchar, p_uf varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_uf = 'EX' OR COALESCE(telva.so_numero(p_cpf_cnpj), '') = '' THEN '00000000000000'
              ELSE lpad(right(telva.so_numero(p_cpf_cnpj), 14), 14, '0') END::varchar
$$;

-- Participant state registration in 14 characters: ISENTO abroad and for natural persons.
CREATE OR REPLACE FUNCTION telva_fis.sintegra_ie(p_inscricao varchar, p_uf varchar, p_tipo_pessoa varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_uf = 'EX' OR p_tipo_pessoa = 'F' THEN rpad('ISENTO', 14)
              ELSE rpad(COALESCE(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(
                     btrim(p_inscricao), 'SSP/MS', ''), '.', ''), '-', ''), 'RG', ''), 'SSP/MT', ''), 'SSPMS', ''),
                     'SSP/PR', ''), 'SSP/SP', ''), 'SSP/RN', ''), 'I S E N T O', 'ISENTO        '), ''), 14) END::varchar
$$;

-- Document number in six digits: its last six characters read as a number.
CREATE OR REPLACE FUNCTION telva_fis.sintegra_numero(p_documento varchar, p_largura integer DEFAULT 6) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT lpad(COALESCE(NULLIF(ltrim(right(telva.so_numero(p_documento), 6), '0'), ''), '0'), p_largura, '0')::varchar
$$;

-- Series: its first character, "-" read as a blank; sub-series: the 2nd and 3rd characters.
CREATE OR REPLACE FUNCTION telva_fis.sintegra_serie(p_serie varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT rpad(replace(COALESCE(substr(p_serie, 1, 1), ''), '-', ' '), 1)::varchar $$;
CREATE OR REPLACE FUNCTION telva_fis.sintegra_subserie(p_serie varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT rpad(btrim(translate(COALESCE(substr(p_serie, 2, 2), ''), '-.', '  ')), 2)::varchar
$$;

-- Text cut or padded to exactly `p_largura` characters (blanks for null).
CREATE OR REPLACE FUNCTION telva_fis.campo_texto(p_texto varchar, p_largura integer) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT rpad(COALESCE(p_texto, ''), p_largura)::varchar $$;

GRANT EXECUTE ON FUNCTION telva_fis.campo_digitos(numeric, integer, varchar, varchar), telva_fis.gia_valor(numeric), telva_fis.gia_aliquota(numeric),
  telva_fis.gia_codigo_subitem(varchar), telva_fis.xml_texto(varchar), telva_fis.sintegra_valor(numeric, integer),
  telva_fis.sintegra_implicito(numeric, integer, integer), telva_fis.sintegra_cnpj(varchar, varchar),
  telva_fis.sintegra_ie(varchar, varchar, varchar), telva_fis.sintegra_numero(varchar, integer),
  telva_fis.sintegra_serie(varchar), telva_fis.sintegra_subserie(varchar), telva_fis.campo_texto(varchar, integer)
  TO telva_user;
