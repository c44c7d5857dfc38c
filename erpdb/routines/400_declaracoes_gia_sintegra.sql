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

-- The adjustment entries that count in the ICMS settlement of a company's principal period, as
-- the settlement's summary counts them: every entry of the principal row and of its partials
-- (a negative one lowers its sum there, so it does here), a partial's entry copied into the
-- principal once; a debit of a fund (FEEF, Fundersul: origin 'F') or outside the settlement is
-- paid apart and left out. `p_so_gia` keeps only the codes marked for the GIA and not for the
-- DIEF.
CREATE OR REPLACE FUNCTION telva_fis.ajustes_apuracao_declaracao(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                                 p_data_final timestamp, p_so_gia boolean)
RETURNS TABLE (tipo varchar, estorno numeric, codigo_subitem varchar, valor numeric)
LANGUAGE sql STABLE AS $$
  WITH principal AS (
    SELECT a.id_apuracao_icms FROM telva_fis.apuracao_icms a
     WHERE a.codigo_empresa = p_codigo_empresa AND a.tipo = 'P'
       AND a.data_inicial = p_data_inicial AND a.data_final = p_data_final
       AND NOT EXISTS (SELECT 1 FROM telva_fis.relacionamento_apuracao_icms r
                        WHERE r.id_apuracao_icms_parcial = a.id_apuracao_icms)
     ORDER BY a.id_apuracao_icms LIMIT 1),
  apuracoes AS (
    SELECT id_apuracao_icms FROM principal
    UNION
    SELECT r.id_apuracao_icms_parcial FROM telva_fis.relacionamento_apuracao_icms r
      JOIN principal p ON p.id_apuracao_icms = r.id_apuracao_icms_principal)
  SELECT h.tipo, h.estorno, h.codigo_subitem, i.valor
    FROM telva_fis.apuracao_icms_item i
    JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
   WHERE i.id_apuracao_icms IN (SELECT id_apuracao_icms FROM apuracoes)
     AND i.id_apuracao_icms_item_parcial IS NULL
     AND (NOT p_so_gia OR (h.efd_gia = 1 AND COALESCE(h.dief, 0) = 0))
     AND NOT (h.tipo = 'D' AND h.estorno = 0
              AND (COALESCE(i.origem, 'M') = 'F' OR COALESCE(h.extra_apuracao, 0) = 1))
$$;

GRANT EXECUTE ON FUNCTION telva_fis.ajustes_apuracao_declaracao(numeric, timestamp, timestamp, boolean) TO telva_user;

-- Field forms of the fixed-width declarations ---------------------------------------------

-- The refusal of a value that does not fit its fixed-width field: the file stops, and the
-- message names the record, the field and the value, so that the user finds the document
-- behind it. A layout cut that the declaration itself prescribes is written as such where it
-- applies; no other field is ever cut.
CREATE OR REPLACE FUNCTION telva_fis.recusa_largura(p_registro varchar, p_campo varchar, p_valor text,
                                                    p_largura integer) RETURNS void
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RAISE EXCEPTION 'Registro %, campo %: o valor % não cabe no campo de % posições.', p_registro, p_campo, p_valor,
    p_largura;
END $$;

-- The refusals of the whole-number and cents fields, with their own messages. The field forms
-- below are single expressions the planner inlines into the queries; the refusal is a call
-- only in the branch of a value that does not fit.
CREATE OR REPLACE FUNCTION telva_fis.recusa_digitos(p_registro varchar, p_campo varchar, p_valor text,
                                                    p_largura integer) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RAISE EXCEPTION 'Registro %, campo %: o valor % não cabe no campo de % dígitos.', p_registro, p_campo, p_valor,
    p_largura;
END $$;
CREATE OR REPLACE FUNCTION telva_fis.recusa_negativo(p_registro varchar, p_campo varchar, p_valor text)
RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RAISE EXCEPTION 'Registro %, campo %: o valor % é negativo e o campo não tem sinal.', p_registro, p_campo, p_valor;
END $$;

-- A whole number of a fixed-width field: its digits zero-padded to the width. A value that
-- does not fit (more digits than the field, or negative, or with a fraction) stops the file
-- with a message naming the record, the field and the value: the server's number mask would
-- write "#" in its place, and lpad would cut it. Null gives null.
CREATE OR REPLACE FUNCTION telva_fis.campo_digitos(p_valor numeric, p_largura integer, p_registro varchar,
                                                   p_campo varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_valor < 0 OR p_valor <> trunc(p_valor) OR length(CAST(trunc(p_valor) AS varchar)) > p_largura
              THEN telva_fis.recusa_digitos(p_registro, p_campo, CAST(p_valor AS text), p_largura)
              ELSE lpad(CAST(trunc(p_valor) AS varchar), p_largura, '0') END::varchar
$$;

-- A whole number of cents (an amount rounded to the cent, a rate with two decimals) as the
-- digits of a field without sign: zero-padded to the width. A layout without a sign has no
-- place for a negative value, and a value too wide would be cut: either stops the file with a
-- message naming the record, the field and the value.
CREATE OR REPLACE FUNCTION telva_fis.campo_centavos(p_valor numeric, p_largura integer, p_registro varchar,
                                                    p_campo varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN round(COALESCE(p_valor, 0), 2) < 0
              THEN telva_fis.recusa_negativo(p_registro, p_campo, CAST(round(COALESCE(p_valor, 0), 2) AS text))
              WHEN length(CAST(trunc(round(COALESCE(p_valor, 0), 2) * 100) AS varchar)) > p_largura
              THEN telva_fis.recusa_digitos(p_registro, p_campo, CAST(round(COALESCE(p_valor, 0), 2) AS text), p_largura)
              ELSE lpad(CAST(trunc(round(COALESCE(p_valor, 0), 2) * 100) AS varchar), p_largura, '0') END::varchar
$$;

-- GIA amount: the value rounded to cents as 15 digits; zeros for null.
CREATE OR REPLACE FUNCTION telva_fis.gia_valor(p_valor numeric, p_registro varchar, p_campo varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT telva_fis.campo_centavos(p_valor, 15, p_registro, p_campo) $$;

-- GIA rate: the percentage with two decimals as 5 digits (17 gives 01700). The field has no
-- sign: a negative rate stops the file like a rate of 1000 or more, rather than be written as
-- the positive rate it is not.
CREATE OR REPLACE FUNCTION telva_fis.gia_aliquota(p_aliquota numeric, p_registro varchar, p_campo varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT telva_fis.campo_centavos(p_aliquota, 5, p_registro, p_campo) $$;

-- GIA CFOP code of six positions: the CFOP's four digits followed by two zeros (5101 gives
-- 510100). A CFOP of more digits would run into the two that follow it: it stops the file.
CREATE OR REPLACE FUNCTION telva_fis.gia_cfop(p_cfop numeric, p_registro varchar, p_campo varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  PERFORM telva_fis.campo_digitos(p_cfop, 4, p_registro, p_campo);
  RETURN rpad(CAST(p_cfop AS varchar), 6, '0');
END
$$;

-- GIA adjustment code as five digits: an integer code as itself, a code with decimals cut to
-- two decimals and written with them, without the point (2.19 gives 00219; the cut of further
-- decimals is the layout's own). An empty code is 00000. A code with other characters than
-- digits and one point or comma, or of more than five digits, is no code of the field: it stops
-- the file with the record and the field.
CREATE OR REPLACE FUNCTION telva_fis.gia_codigo_subitem(p_codigo varchar, p_registro varchar, p_campo varchar)
RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  texto text := replace(btrim(COALESCE(p_codigo, '')), ',', '.');
  digitos text;
BEGIN
  IF texto = '' OR texto = '.' THEN
    RETURN '00000';
  END IF;
  IF texto !~ '^[0-9]*\.?[0-9]*$' THEN
    RAISE EXCEPTION 'Registro %, campo %: o valor % não é um código numérico.', p_registro, p_campo, p_codigo;
  END IF;
  digitos := replace(trim_scale(trunc(texto::numeric, 2))::text, '.', '');
  RETURN telva_fis.campo_digitos(CAST(digitos AS numeric), 5, p_registro, p_campo);
END
$$;

-- GIA decimal of the Mato Grosso file: two decimals, a point, no leading zeros
-- ("FM9999999999999990.00" for the 16 integer digits of most elements). A value with more
-- integer digits than the mask would be written as "#": it stops the file naming the section
-- and the element. Null gives null.
CREATE OR REPLACE FUNCTION telva_fis.gia_decimal(p_valor numeric, p_secao varchar, p_campo varchar,
                                                 p_inteiros integer DEFAULT 16) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF p_valor IS NULL THEN
    RETURN NULL;
  END IF;
  IF abs(round(p_valor, 2)) >= power(10::numeric, p_inteiros) THEN
    RAISE EXCEPTION 'Seção %, campo %: o valor % não cabe no campo de % dígitos inteiros.', p_secao, p_campo,
      round(p_valor, 2), p_inteiros;
  END IF;
  RETURN to_char(p_valor, 'FM' || repeat('9', p_inteiros - 1) || '0.00');
END
$$;

-- XML text: the characters that would end an element or an attribute, escaped.
CREATE OR REPLACE FUNCTION telva_fis.xml_texto(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT replace(replace(replace(replace(replace(COALESCE(p_texto, ''), '&', '&amp;'), '<', '&lt;'), '>', '&gt;'),
                         '"', '&quot;'), '''', '&apos;')::varchar
$$;

-- Sintegra amount without decimal comma: cents in `p_largura` digits, zero-padded, a "-"
-- after the leading zeros when negative. An amount too wide is refused naming its record and
-- field (recusa_largura).
CREATE OR REPLACE FUNCTION telva_fis.sintegra_valor(p_valor numeric, p_largura integer, p_registro varchar,
                                                    p_campo varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN length(CAST(CAST(abs(round(COALESCE(p_valor, 0), 2)) * 100 AS bigint) AS text))
                   > p_largura - CASE WHEN round(COALESCE(p_valor, 0), 2) < 0 THEN 1 ELSE 0 END
              THEN CAST(telva_fis.recusa_largura(p_registro, p_campo, CAST(round(COALESCE(p_valor, 0), 2) AS text),
                                                 p_largura) AS text)
              ELSE lpad(CASE WHEN round(COALESCE(p_valor, 0), 2) < 0 THEN '-' ELSE '' END
                        || CAST(CAST(abs(round(COALESCE(p_valor, 0), 2)) * 100 AS bigint) AS text), p_largura, '0')
         END::varchar
$$;

-- Sintegra implied-decimal amount: `p_inteiros` integer and `p_decimais` decimal digits,
-- rounded, without separator. A record never changes width: a negative value carries its "-"
-- after the leading zeros, inside the field, as the comma-free amounts do; a value that does
-- not fit is refused naming its record and field.
CREATE OR REPLACE FUNCTION telva_fis.sintegra_implicito(p_valor numeric, p_inteiros integer, p_decimais integer,
                                                        p_registro varchar, p_campo varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  -- The rounded value is a whole number: its text is the digits with the "-" of a negative one
  -- in front, and lpad puts the zeros before the sign. The factor is folded once per query.
  SELECT CASE WHEN length(CAST(round(COALESCE(p_valor, 0) * trim_scale(power(10::numeric, p_decimais))) AS text))
                   > p_inteiros + p_decimais
              THEN CAST(telva_fis.recusa_largura(p_registro, p_campo, CAST(p_valor AS text), p_inteiros + p_decimais)
                        AS text)
              ELSE lpad(CAST(round(COALESCE(p_valor, 0) * trim_scale(power(10::numeric, p_decimais))) AS text),
                        p_inteiros + p_decimais, '0')
         END::varchar
$$;

-- Participant CNPJ/CPF: 14 zeros abroad and when there is none; else the digits as 14 digits.
-- More digits than that is no CNPJ: it is refused naming its record and field, not cut.
CREATE OR REPLACE FUNCTION telva_fis.sintegra_cnpj(p_cpf_cnpj varchar, p_uf varchar, p_registro varchar,
                                                   p_campo varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  -- No digits at all pads to the 14 zeros too: the digits are taken twice, not three times.
  SELECT CASE WHEN p_uf = 'EX' THEN '00000000000000'
              WHEN length(ltrim(telva.so_numero(p_cpf_cnpj), '0')) > 14
              THEN CAST(telva_fis.recusa_largura(p_registro, p_campo, CAST(p_cpf_cnpj AS text), 14) AS text)
              ELSE lpad(right(COALESCE(telva.so_numero(p_cpf_cnpj), ''), 14), 14, '0') END::varchar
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

-- Document number in six digits: its last six characters read as a number (the layout's own
-- cut of a longer number).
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

GRANT EXECUTE ON FUNCTION telva_fis.recusa_digitos(varchar, varchar, text, integer),
  telva_fis.recusa_negativo(varchar, varchar, text),
  telva_fis.campo_digitos(numeric, integer, varchar, varchar), telva_fis.campo_centavos(numeric, integer, varchar, varchar),
  telva_fis.gia_valor(numeric, varchar, varchar), telva_fis.gia_aliquota(numeric, varchar, varchar),
  telva_fis.gia_cfop(numeric, varchar, varchar), telva_fis.gia_codigo_subitem(varchar, varchar, varchar),
  telva_fis.gia_decimal(numeric, varchar, varchar, integer), telva_fis.xml_texto(varchar),
  telva_fis.sintegra_valor(numeric, integer, varchar, varchar),
  telva_fis.sintegra_implicito(numeric, integer, integer, varchar, varchar),
  telva_fis.sintegra_cnpj(varchar, varchar, varchar, varchar),
  telva_fis.sintegra_ie(varchar, varchar, varchar), telva_fis.sintegra_numero(varchar, integer),
  telva_fis.sintegra_serie(varchar), telva_fis.sintegra_subserie(varchar), telva_fis.campo_texto(varchar, integer)
  TO telva_user;
