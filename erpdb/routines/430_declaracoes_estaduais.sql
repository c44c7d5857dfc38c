-- Routines of the state declarations' SQL: text cleaning, the fixed-width amount, the street
-- parts of an address, the DIEF settlement summary, and the session of the PGVAT staging.

ALTER TABLE telva_nfe.temp_pgvat_0150 ALTER COLUMN sessao SET DEFAULT telva.sessao_atual();

-- The digits of a text, in order.
CREATE OR REPLACE FUNCTION telva.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT regexp_replace(p_texto, '[^0-9]', '', 'g') $$;

-- The text without the accents of Portuguese.
CREATE OR REPLACE FUNCTION telva.tira_acento(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT translate(p_texto, 'ÁÀÂÃÄáàâãäÉÈÊËéèêëÍÌÎÏíìîïÓÒÔÕÖóòôõöÚÙÛÜúùûüÇçÑñ',
                            'AAAAAaaaaaEEEEeeeeIIIIiiiiOOOOOoooooUUUUuuuuCcNn') $$;

-- The text without any blank.
CREATE OR REPLACE FUNCTION telva.retira_espacos(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT replace(p_texto, ' ', '') $$;

-- An amount in cents as a fixed-width field: rounded half away from zero to the cent, zeros
-- on the left to exactly `p_largura` characters, no separator; a missing amount is zero; a
-- negative amount carries its minus sign in the first position and keeps the width. An
-- amount too wide for the field is refused (recusa_largura) rather than cut.
CREATE OR REPLACE FUNCTION telva_fis.valor_declaracao(p_valor numeric, p_largura integer, p_registro varchar,
                                                      p_campo varchar) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_centavos numeric := round(COALESCE(p_valor, 0) * 100);
  v_digitos  text := abs(v_centavos)::text;
  v_largura  integer := p_largura - CASE WHEN v_centavos < 0 THEN 1 ELSE 0 END;
BEGIN
  IF length(v_digitos) > v_largura THEN
    PERFORM telva_fis.recusa_largura(p_registro, p_campo, CAST(p_valor AS text), p_largura);
  END IF;
  RETURN CASE WHEN v_centavos < 0 THEN '-' ELSE '' END || lpad(v_digitos, v_largura, '0');
END $$;

-- A number kept as text (a code, a telephone, a postal code, a registration) padded to its
-- field with `p_preenche`, on the left or, with `p_a_direita`, on the right: lpad and rpad
-- would cut a longer text, so a text longer than the field is refused (recusa_largura). Null
-- gives null, as lpad and rpad do.
CREATE OR REPLACE FUNCTION telva_fis.campo_numero_texto(p_texto text, p_largura integer, p_registro varchar,
                                                        p_campo varchar, p_preenche text DEFAULT '0',
                                                        p_a_direita boolean DEFAULT false) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF length(p_texto) > p_largura THEN
    PERFORM telva_fis.recusa_largura(p_registro, p_campo, p_texto, p_largura);
  END IF;
  RETURN CASE WHEN p_a_direita THEN rpad(p_texto, p_largura, p_preenche) ELSE lpad(p_texto, p_largura, p_preenche) END;
END $$;

-- The parts of an address text "RUA DAS FLORES, 123": the street type ('T': the first word
-- when it is one of the usual types), the street name ('L': the rest before the comma) and
-- the number ('N': what follows the comma, up to a blank).
CREATE OR REPLACE FUNCTION telva_fis.formata_logradouro(p_endereco text, p_parte text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_endereco text := btrim(COALESCE(p_endereco, ''));
  v_rua      text := btrim(split_part(v_endereco, ',', 1));
  v_numero   text := btrim(split_part(btrim(substr(v_endereco, length(split_part(v_endereco, ',', 1)) + 2)), ' ', 1));
  v_tipo     text := upper(split_part(v_rua, ' ', 1));
BEGIN
  IF v_tipo NOT IN ('RUA', 'R', 'R.', 'AV', 'AV.', 'AVENIDA', 'TRAVESSA', 'TV', 'ALAMEDA', 'AL', 'RODOVIA', 'ROD',
                    'ESTRADA', 'EST', 'PRACA', 'PRAÇA', 'LARGO', 'VIA') THEN
    v_tipo := '';
  END IF;
  RETURN CASE p_parte
           WHEN 'T' THEN v_tipo
           WHEN 'L' THEN btrim(substr(v_rua, length(v_tipo) + 1))
           WHEN 'N' THEN v_numero
         END;
END $$;

-- The DIEF summary of a settlement: debits, credits and the settlement of the tax.
CREATE OR REPLACE VIEW telva_fis.v_apuracao_dief AS
SELECT a.id_apuracao_icms,
       COALESCE(a.valor_saida, 0) AS valor_imposto_icms_debito,
       COALESCE(d.outros, 0) AS outros_debitos_icms,
       COALESCE(a.estorno_credito, 0) AS estornos_credito_icms,
       COALESCE(a.total_debito, 0) AS total_debito_imposto_icms,
       COALESCE(a.valor_entrada, 0) AS valor_imposto_icms_credito,
       COALESCE(a.estorno_debito, 0) AS estornos_debito_icms,
       COALESCE(c.outros, 0) AS outros_credito_icms,
       COALESCE(c.outros, 0) AS outros_credito_icms_anexoiii,
       COALESCE(a.saldo_credor_periodo_anterior, 0) AS saldo_credor_icms,
       COALESCE(a.total_credito, 0) AS total_credito_imposto_icms,
       COALESCE(a.saldo_devedor, 0) AS saldo_devedor_icms,
       COALESCE(a.deducao, 0) AS deducao_icms,
       COALESCE(a.imposto_recolher, 0) AS imposto_recolher_icms,
       COALESCE(a.saldo_credor_transportar, 0) AS saldocr_trans_seguinte_icms
  FROM telva_fis.apuracao_icms a
  LEFT JOIN LATERAL (SELECT sum(i.valor) AS outros FROM telva_fis.apuracao_icms_item i
                       JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                      WHERE i.id_apuracao_icms = a.id_apuracao_icms AND h.tipo = 'D' AND h.estorno = 0) d ON true
  LEFT JOIN LATERAL (SELECT sum(i.valor) AS outros FROM telva_fis.apuracao_icms_item i
                       JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                      WHERE i.id_apuracao_icms = a.id_apuracao_icms AND h.tipo = 'C' AND h.estorno = 0) c ON true;

GRANT SELECT ON telva_fis.v_apuracao_dief TO telva_user;
GRANT EXECUTE ON FUNCTION telva.so_numero(text), telva.tira_acento(text), telva.retira_espacos(text),
  telva_fis.valor_declaracao(numeric, integer, varchar, varchar), telva_fis.formata_logradouro(text, text),
  telva_fis.recusa_largura(varchar, varchar, text, integer),
  telva_fis.campo_numero_texto(text, integer, varchar, varchar, text, boolean) TO telva_user;

-- The DMA kind of an entry CFOP (record 10): 01 purchases ... 09 others; abroad (3xxx) has
-- its own meaning of the codes.
CREATE OR REPLACE FUNCTION telva_fis.dma_tipo_entrada(p_cfop integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
    WHEN p_cfop / 1000 IN (1, 2) THEN
      CASE
        WHEN p_cfop % 1000 IN (101, 102, 111, 113, 116, 117, 118, 120, 121, 122, 124, 125, 126, 401, 403, 501) THEN '01'
        WHEN p_cfop % 1000 IN (151, 152, 153, 154, 408, 409) THEN '02'
        WHEN p_cfop % 1000 BETWEEN 201 AND 209 OR p_cfop % 1000 IN (410, 411, 503, 504) THEN '03'
        WHEN p_cfop % 1000 BETWEEN 251 AND 257 THEN '04'
        WHEN p_cfop % 1000 BETWEEN 301 AND 306 THEN '05'
        WHEN p_cfop % 1000 BETWEEN 351 AND 356 THEN '06'
        WHEN p_cfop % 1000 IN (406, 551, 552) THEN '07'
        WHEN p_cfop % 1000 IN (407, 556, 557) THEN '08'
        WHEN p_cfop % 1000 IN (414, 415, 451, 452, 553, 554, 555, 949) OR p_cfop % 1000 BETWEEN 901 AND 926 THEN '09'
      END
    WHEN p_cfop / 1000 = 3 THEN
      CASE
        WHEN p_cfop IN (3101, 3102, 3126, 3127) THEN '01'
        WHEN p_cfop IN (3201, 3202, 3205, 3206, 3207, 3211, 3503) THEN '02'
        WHEN p_cfop IN (3251, 3301, 3351, 3352, 3353, 3354, 3355, 3356) THEN '03'
        WHEN p_cfop = 3551 THEN '04'
        WHEN p_cfop = 3556 THEN '05'
        WHEN p_cfop IN (3553, 3930, 3949) THEN '06'
      END
  END $$;

CREATE OR REPLACE FUNCTION telva_fis.dma_tipo_entrada_cfop(p_cfop text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT COALESCE(telva_fis.dma_tipo_entrada(NULLIF(telva.so_numero(p_cfop), '')::integer),
                  CASE substr(lpad(telva.so_numero(p_cfop), 4, '0'), 1, 1) WHEN '3' THEN '06' ELSE '09' END) $$;

-- The DMA kind of an exit CFOP (record 11).
CREATE OR REPLACE FUNCTION telva_fis.dma_tipo_saida(p_cfop integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
    WHEN p_cfop / 1000 = 5 THEN
      CASE
        WHEN p_cfop BETWEEN 5101 AND 5106 OR p_cfop BETWEEN 5109 AND 5120 OR p_cfop BETWEEN 5122 AND 5125
             OR p_cfop IN (5401, 5402, 5403, 5405, 5501, 5502) THEN '01'
        WHEN p_cfop IN (5151, 5152, 5153, 5155, 5156, 5408, 5409) THEN '02'
        WHEN p_cfop IN (5201, 5202, 5410, 5411, 5503) OR p_cfop BETWEEN 5205 AND 5210 THEN '03'
        WHEN p_cfop BETWEEN 5251 AND 5258 THEN '04'
        WHEN p_cfop BETWEEN 5301 AND 5307 THEN '05'
        WHEN p_cfop BETWEEN 5351 AND 5357 THEN '06'
        WHEN p_cfop BETWEEN 5412 AND 5415 OR p_cfop = 5451 OR p_cfop BETWEEN 5551 AND 5557
             OR p_cfop BETWEEN 5901 AND 5929 OR p_cfop IN (5931, 5932, 5949) THEN '07'
      END
    WHEN p_cfop / 1000 = 6 THEN
      CASE
        WHEN p_cfop BETWEEN 6101 AND 6120 OR p_cfop BETWEEN 6122 AND 6125 OR p_cfop BETWEEN 6401 AND 6404
             OR p_cfop IN (6501, 6502) THEN '01'
        WHEN p_cfop IN (6151, 6152, 6153, 6155, 6156, 6408, 6409) THEN '02'
        WHEN p_cfop IN (6201, 6202, 6410, 6411, 6503) OR p_cfop BETWEEN 6205 AND 6210 THEN '03'
        WHEN p_cfop BETWEEN 6251 AND 6258 THEN '04'
        WHEN p_cfop BETWEEN 6301 AND 6307 THEN '05'
        WHEN p_cfop BETWEEN 6351 AND 6357 THEN '06'
        WHEN p_cfop BETWEEN 6412 AND 6415 OR p_cfop BETWEEN 6551 AND 6554 OR p_cfop IN (6556, 6557)
             OR p_cfop BETWEEN 6901 AND 6925 OR p_cfop IN (6929, 6931, 6932, 6949) THEN '07'
      END
    WHEN p_cfop / 1000 = 7 THEN
      CASE
        WHEN p_cfop IN (7101, 7102, 7105, 7106, 7127, 7501) THEN '01'
        WHEN p_cfop IN (7201, 7202, 7205, 7206, 7207, 7210, 7211) THEN '02'
        WHEN p_cfop IN (7251, 7301, 7358) THEN '03'
        WHEN p_cfop IN (7551, 7553, 7556, 7930, 7949) THEN '04'
      END
  END $$;

CREATE OR REPLACE FUNCTION telva_fis.dma_tipo_saida_cfop(p_cfop text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT COALESCE(telva_fis.dma_tipo_saida(NULLIF(telva.so_numero(p_cfop), '')::integer),
                  CASE substr(lpad(telva.so_numero(p_cfop), 4, '0'), 1, 1) WHEN '7' THEN '04' ELSE '07' END) $$;

-- The first `p_largura` digits of a state registration as a number with zeros on the left: the
-- declarations' layouts take the first digits of a longer registration (their own cut).
CREATE OR REPLACE FUNCTION telva_fis.inscricao_declaracao(p_inscricao text, p_largura integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT lpad(COALESCE(NULLIF(substr(telva.so_numero(COALESCE(p_inscricao, '')), 1, p_largura), ''), '0')::numeric::text,
              p_largura, '0') $$;

GRANT EXECUTE ON FUNCTION telva_fis.dma_tipo_entrada(integer), telva_fis.dma_tipo_entrada_cfop(text),
  telva_fis.dma_tipo_saida(integer), telva_fis.dma_tipo_saida_cfop(text),
  telva_fis.inscricao_declaracao(text, integer) TO telva_user;
