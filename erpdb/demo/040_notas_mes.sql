-- The demo month: entry and exit documents of company 1 (MS) in the month of the server's date
-- (day n of the month is date_trunc('month', LOCALTIMESTAMP) + n days, n <= 14, so every
-- document lies inside the month whatever its length). "&Novo" creates this month, as the
-- latest settlement is the month before (030_apuracao_anterior.sql).
--
-- Documents (amounts in R$; ICMS own rate, IPI, ST, DIFAL/FCP, funds):
--   E1 entry  2101 from SP   10.000,00  ICMS 7%  700,00   IPI 5%  500,00
--   E2 entry  2101 from GO   20.000,00  ICMS 12% 2.400,00 IPI 10% 2.000,00
--   E3 entry  1101 from MS    5.000,00  ICMS 17% 850,00
--   E4 entry  2556 from SP    1.000,00  use and consumption: no ICMS credit, DIFAL 10% 100,00
--   E5 entry  2410 from SP    1.000,00  a tenth of S1 returned: ICMS 120,00, ST 157,20, IPI 100,00,
--                                       presumed credit given back 30,00
--   S1 exit   6401 to SP     10.000,00  ICMS 12% 1.200,00 IPI 10% 1.000,00 ST (SP) 1.572,00,
--                                       presumed credit 3% 300,00
--   S2 exit   6401 to PR      5.000,00  ICMS 12% 600,00   IPI 10% 500,00   ST (PR) 1.008,75
--   S3 exit   6101 to GO      8.000,00  ICMS 12% 960,00   IPI 5%  400,00
--   S4 exit   5101 in MS     20.000,00  ICMS 17% 3.400,00 IPI 10% 2.000,00
--   S5 exit   5101 in MS    120.000,00  soybean, ICMS deferred; Fundersul 510,00; order category
--                                       with the Fundeinfra adjustment (1,65%)
--   S6 exit   6108 to RJ      2.000,00  final consumer: ICMS 12% 240,00, DIFAL 6% 120,00, FCP 2% 40,00
--   S7 exit   6108 to MG      3.000,00  final consumer: ICMS 12% 360,00, DIFAL 6% 180,00, FCP 2% 60,00
--   S8 exit   5102 in MS      2.000,00  exempt, exempted ICMS (desoneração) 17% 340,00
--   S9 exit   6401 to SP     50.000,00  CANCELLED: ICMS 6.000,00, IPI 5.000,00, ST 3.000,00,
--                                       Fundersul 400,00, presumed credit 1.500,00, Fundeinfra
--                                       category: counts nowhere
--
-- Expected rows of the six routines for the new month's settlement:
--   FEEF (ORIGEM 'F', history 8)        = 10% x (300,00 presumed S1 + 340,00 exempted S8) = 64,00
--   FUNDERSUL (ORIGEM 'U', history 9)   = 510,00 (S5), due the 10th of the next month
--   FUNDEINFRA (ORIGEM 'I', history 10, code MS40000029) = 120.000,00 x 1,65% = 1.980,00 (S5),
--                                         due CALCULA_VENCIMENTO_FUNDEINFRA (10th of the next
--                                         month, a weekend moved to Monday)
--   automatic own ICMS (AUTOMATICO 1):  history 6 MS020001 (C/0 other credits)  300,00 (S1)
--                                       history 7 MS000001 (D/0 other debits)    30,00 (E5)
--   ICMS-ST  PR: VALOR_SAIDA 1.008,75, previous credit 150,00                -> to pay   858,75
--            SP: VALOR_SAIDA 1.572,00, returns 157,20                         -> to pay 1.414,80
--   DIFAL    MG 'D': 180,00 -> 180,00;
--            RJ 'D': 120,00 - previous credit 40,00 -> VALOR_APURADO 80,00, to pay 80,00
--            The rate differential of E4 (100,00) is own ICMS, not a DIFAL row: the EFD
--            reports it in E110 (DEB_ESP, with the funds: 64,00 + 510,00 + 100,00) and E116.
--   FCP      MG 'F': 60,00;  RJ 'F': 40,00
--
-- Expected summary of the month (QryResumo; cancelled documents left out), with the adjustment
-- entries the demo road types on the settlement's pages (044_ajustes_apuracao.sql lists them):
--   VALOR_IMPOSTO_ICMS_DEBITO    = 1.200 + 600 + 960 + 3.400 + 240 + 360      = 6760.00
--   VALOR_IMPOSTO_ICMS_CREDITO   = 700 + 2.400 + 850 + 120                    = 4070.00
--   OUTROS_DEBITOS_ICMS          = 30,00 (E5 return; the fund histories are extra-settlement)
--                                  + 100,00 typed                             = 130.00
--   DEBITOS_EXTRA_APURACAO       = FEEF 64,00 + FUNDERSUL 510,00 + 25,00 typed = 599.00
--   ESTORNOS_CREDITO_ICMS        = 50,00 typed                                = 50.00
--   OUTROS_CREDITO_ICMS          = 300,00 (S1 presumed credit) + 80,00 typed  = 380.00
--   ESTORNOS_DEBITO_ICMS         = 20,00 typed                                = 20.00
--   DEDUCAO_ICMS                 = 40,00 typed                                = 40.00
--   SALDO_CREDOR_ICMS            = 1250.00 (the previous month)
--   TOTAL_DEBITO_IMPOSTO_ICMS    = 6.760 + 130 + 50                           = 6940.00
--   SUBTOTAL_ICMS                = 4.070 + 380 + 20                           = 4470.00
--   TOTAL_CREDITO_IMPOSTO_ICMS   = 4.470 + 1.250                              = 5720.00
--   SALDO_DEVEDOR_ICMS           = 6.940 - 5.720                              = 1220.00
--   IMPOSTO_RECOLHER_ICMS        = 1.220 - 40                                 = 1180.00
--   SALDOCR_TRANS_SEGUINTE_ICMS  = 0.00
--   VALOR_IMPOSTO_IPI_DEBITO     = 1.000 + 500 + 400 + 2.000                  = 3900.00
--   VALOR_IMPOSTO_IPI_CREDITO    = 500 + 2.000 + 100                          = 2600.00
--   OUTROS_DEBITOS_IPI           = 60,00 typed;  DEDUCAO_IPI = 10,00 typed
--   ESTORNOS_CREDITO_IPI = OUTROS_CREDITO_IPI = ESTORNOS_DEBITO_IPI = 0.00
--   SALDO_CREDOR_IPI             = 300.00 (the previous month)
--   TOTAL_DEBITO_IMPOSTO_IPI     = 3.900 + 60                                 = 3960.00
--   SUBTOTAL_IPI                 = 2600.00
--   TOTAL_CREDITO_IMPOSTO_IPI    = 2.600 + 300                                = 2900.00
--   SALDO_DEVEDOR_IPI            = 1060.00
--   IMPOSTO_RECOLHER_IPI         = 1.060 - 10                                 = 1050.00
--   SALDOCR_TRANS_SEGUINTE_IPI   = 0.00
--   Per state, with the typed entries: ST SP 1.414,80 - 14,80 other credits = 1.400,00;
--   DIFAL MG 180,00 - 30,00 other credits = 150,00; FCP RJ 40,00 - 10,00 deductions = 30,00.
-- Without the road's entries (the month as this file leaves it) the summary is the one above
-- without the typed amounts: debits 6790.00, credits 5620.00, ICMS to pay 1170.00, IPI 1000.00,
-- ST SP 1.414,80, DIFAL MG 180,00, FCP RJ 40,00.
-- Closing (on the road) stores in the settlement row: VALOR_SAIDA 6760.00, VALOR_ENTRADA 4070.00,
-- ESTORNO_CREDITO 50.00, ESTORNO_DEBITO 20.00, TOTAL_DEBITO 6940.00, TOTAL_CREDITO 5720.00,
-- SALDO_CREDOR_PERIODO_ANTERIOR 1250.00, DEDUCAO 40.00, SALDO_DEVEDOR 1220.00,
-- IMPOSTO_RECOLHER 1180.00, SALDO_CREDOR_TRANSPORTAR 0.00. The new ST and DIFAL/FCP rows start
-- with the obligation, revenue code and due date of the book parameters; the own ICMS to pay
-- needs its obligation ("000"), revenue code and due date typed before closing.

-- Day n of the demo month, and the access keys of the electronic documents.
CREATE FUNCTION pg_temp.dia(n integer) RETURNS timestamp
LANGUAGE sql STABLE AS $$ SELECT date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0) + n * INTERVAL '1 day' $$;

-- The modulus-11 check digit of a key: weights 2 to 9 from the right, 0 for a remainder of 0 or 1.
CREATE FUNCTION pg_temp.dv_chave(p_base text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  soma integer := 0;
  peso integer := 2;
BEGIN
  FOR i IN REVERSE length(p_base)..1 LOOP
    soma := soma + substr(p_base, i, 1)::integer * peso;
    peso := CASE WHEN peso = 9 THEN 2 ELSE peso + 1 END;
  END LOOP;
  RETURN CASE WHEN soma % 11 < 2 THEN '0' ELSE (11 - soma % 11)::text END;
END
$$;

-- The key of an NF-e, NFC-e or CT-e: the issuer's state (IBGE code), year and month of issue,
-- the issuer's CNPJ (a person's CPF with three leading zeros), model, series, number, emission
-- type and numeric code. The numeric code defaults to one derived from the number.
CREATE FUNCTION pg_temp.chave_documento(p_uf integer, p_data timestamp, p_cnpj text, p_modelo text, p_serie text,
                                        p_numero integer, p_emissao integer DEFAULT 1, p_codigo integer DEFAULT NULL)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT b || pg_temp.dv_chave(b)
    FROM (SELECT lpad(p_uf::text, 2, '0') || to_char(p_data, 'YYMM') || lpad(p_cnpj, 14, '0') || p_modelo
                 || lpad(p_serie, 3, '0') || lpad(p_numero::text, 9, '0') || p_emissao::text
                 || lpad(coalesce(p_codigo, p_numero * 7919 % 100000000)::text, 8, '0') AS b) k
$$;

-- The key of an NF-e of series 1 issued normally.
CREATE FUNCTION pg_temp.chave(p_uf integer, p_data timestamp, p_cnpj text, p_numero integer) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT pg_temp.chave_documento(p_uf, p_data, p_cnpj, '55', '1', p_numero) $$;

-- The key of a CF-e SAT: state, year and month, CNPJ, model 59, the SAT equipment's serial
-- number (9 digits), the coupon number (6) and a numeric code (6).
CREATE FUNCTION pg_temp.chave_cfe(p_uf integer, p_data timestamp, p_cnpj text, p_serie_sat text, p_numero integer)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT b || pg_temp.dv_chave(b)
    FROM (SELECT lpad(p_uf::text, 2, '0') || to_char(p_data, 'YYMM') || p_cnpj || '59' || lpad(p_serie_sat, 9, '0')
                 || lpad(p_numero::text, 6, '0') || lpad((p_numero * 7919 % 1000000)::text, 6, '0') AS b) k
$$;

-- Headers: entries E1-E5 (ids 101-105, entered on day n, issued two days before), exits S1-S9
-- (ids 201-209, issued and left on day n).
INSERT INTO telva_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, modelo, serie, documento,
   chave_acesso, data_emissao, data_saida_entrada, id_entidade, uf, situacao, situacao_nfe, categoria,
   consumidor_final, forma_pagamento, modalidade_frete, valor_total, total_produtos, data_autorizacao)
SELECT d.id, 1, d.tipo, d.emitente, d.id, '55', '1', d.documento,
       pg_temp.chave(u.codigo_ibge::integer, pg_temp.dia(d.dia - 2 * (1 - d.tipo)),
                     CASE d.emitente WHEN 0 THEN '12345678000195' ELSE p.cpf_cnpj END, d.documento),
       pg_temp.dia(d.dia - 2 * (1 - d.tipo)), pg_temp.dia(d.dia), d.entidade, p.uf, 'P', d.situacao_nfe, d.categoria,
       d.consumidor_final, 1, 0, d.total, d.produtos, pg_temp.dia(d.dia - 2 * (1 - d.tipo))
  FROM (VALUES
    (101, 0, 1, 4501, 2, 30, 1, 0, 'A', 10500.00, 10000.00),
    (102, 0, 1, 8802, 4, 31, 1, 0, 'A', 22000.00, 20000.00),
    (103, 0, 1, 3303, 5, 32, 1, 0, 'A', 5000.00, 5000.00),
    (104, 0, 1, 4510, 6, 30, 2, 0, 'A', 1000.00, 1000.00),
    (105, 0, 1, 7705, 12, 20, 3, 0, 'A', 1257.20, 1000.00),
    (201, 1, 0, 1001, 3, 20, 1, 0, 'A', 12572.00, 10000.00),
    (202, 1, 0, 1002, 5, 21, 1, 0, 'A', 6508.75, 5000.00),
    (203, 1, 0, 1003, 7, 25, 1, 0, 'A', 8400.00, 8000.00),
    (204, 1, 0, 1004, 8, 24, 1, 0, 'A', 22000.00, 20000.00),
    (205, 1, 0, 1005, 9, 26, 2, 0, 'A', 120000.00, 120000.00),
    (206, 1, 0, 1006, 10, 22, 3, 1, 'A', 2000.00, 2000.00),
    (207, 1, 0, 1007, 11, 23, 3, 1, 'A', 3000.00, 3000.00),
    (208, 1, 0, 1008, 13, 24, 4, 0, 'A', 2000.00, 2000.00),
    (209, 1, 0, 1009, 14, 20, 2, 0, 'C', 58000.00, 50000.00))
    AS d(id, tipo, emitente, documento, dia, entidade, categoria, consumidor_final, situacao_nfe, total, produtos)
  JOIN telva_ven.entidade p ON p.id_entidade = d.entidade
  JOIN telva_mat.estado u ON u.uf = CASE d.emitente WHEN 0 THEN 'MS' ELSE p.uf END;

-- One item per document (id = document id * 100 + 1) with its own ICMS and IPI.
INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material, codigo_produto, descricao, ncm,
   unidade_medida, quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, base_calculo_icms,
   aliquota_icms, valor_icms, valor_icms_isentas, valor_icms_outras, cst_ipi, incide_ipi, base_calculo_ipi,
   aliquota_ipi, valor_ipi, cst_pis, cst_cofins)
SELECT i.nota * 100 + 1, i.nota, 1, i.nota * 100 + 1, i.material, i.material::varchar, i.descricao, i.ncm, i.unidade,
       i.quantidade, i.total / i.quantidade, i.total, i.contabil, i.cfop, i.cst, i.base, i.aliquota,
       round(i.base * i.aliquota / 100, 2), i.isentas, i.outras,
       CASE WHEN i.aliquota_ipi > 0 THEN '50' ELSE '53' END, CASE WHEN i.aliquota_ipi > 0 THEN 1 ELSE 0 END,
       CASE WHEN i.aliquota_ipi > 0 THEN i.total ELSE 0 END, i.aliquota_ipi, round(i.total * i.aliquota_ipi / 100, 2),
       '01', '01'
  FROM (VALUES
    (101, 501, 'Farinha de trigo', '11010010', 'KG', 5000, 10000.00, 10500.00, '2101', '000', 10000.00, 7, 0, 0, 5),
    (102, 502, 'Embalagem plástica', '39232190', 'UN', 40000, 20000.00, 22000.00, '2101', '000', 20000.00, 12, 0, 0, 10),
    (103, 503, 'Milho em grão', '10059010', 'KG', 10000, 5000.00, 5000.00, '1101', '000', 5000.00, 17, 0, 0, 0),
    (104, 504, 'Material de limpeza', '34022000', 'UN', 200, 1000.00, 1000.00, '2556', '090', 0, 0, 0, 1000.00, 0),
    (105, 601, 'Biscoito recheado cx 24', '19053100', 'CX', 200, 1000.00, 1257.20, '2410', '010', 1000.00, 12, 0, 0, 10),
    (201, 601, 'Biscoito recheado cx 24', '19053100', 'CX', 2000, 10000.00, 12572.00, '6401', '010', 10000.00, 12, 0, 0, 10),
    (202, 601, 'Biscoito recheado cx 24', '19053100', 'CX', 1000, 5000.00, 6508.75, '6401', '010', 5000.00, 12, 0, 0, 10),
    (203, 602, 'Macarrão espaguete cx 20', '19021900', 'CX', 1600, 8000.00, 8400.00, '6101', '000', 8000.00, 12, 0, 0, 5),
    (204, 602, 'Macarrão espaguete cx 20', '19021900', 'CX', 4000, 20000.00, 22000.00, '5101', '000', 20000.00, 17, 0, 0, 10),
    (205, 701, 'Soja em grão', '12019000', 'TON', 60, 120000.00, 120000.00, '5101', '051', 0, 0, 0, 120000.00, 0),
    (206, 603, 'Cesta de produtos Pantanal', '19059090', 'UN', 20, 2000.00, 2000.00, '6108', '000', 2000.00, 12, 0, 0, 0),
    (207, 603, 'Cesta de produtos Pantanal', '19059090', 'UN', 30, 3000.00, 3000.00, '6108', '000', 3000.00, 12, 0, 0, 0),
    (208, 801, 'Cesta básica', '19059090', 'UN', 100, 2000.00, 2000.00, '5102', '040', 0, 0, 2000.00, 0, 0),
    (209, 601, 'Biscoito recheado cx 24', '19053100', 'CX', 10000, 50000.00, 58000.00, '6401', '010', 50000.00, 12, 0, 0, 10))
    AS i(nota, material, descricao, ncm, unidade, quantidade, total, contabil, cfop, cst, base, aliquota, isentas,
         outras, aliquota_ipi);

-- ICMS-ST retained on S1 (SP, 18% on a base with 40% margin), S2 (PR, 19,5% with 50%), the
-- cancelled S9, and given back by the return E5 (a tenth of S1).
UPDATE telva_nfe.item_nota i
   SET base_calculo_icms_st = s.base, aliquota_icms_st = s.aliquota, valor_icms_st = s.valor, uf_st = s.uf
  FROM (VALUES (20101, 15400.00, 18, 1572.00, 'SP'), (20201, 8250.00, 19.5, 1008.75, 'PR'),
               (20901, 77000.00, 18, 3000.00, 'SP'), (10501, 1540.00, 18, 157.20, 'SP'))
       AS s(id, base, aliquota, valor, uf)
 WHERE i.id_item_nota = s.id;

-- Presumed credit of 3% on S1, on the cancelled S9, and given back by the return E5.
UPDATE telva_nfe.item_nota i
   SET base_credito_presumido = s.base, aliquota_credito_presumido = 3, valor_credito_presumido = s.valor,
       id_historico_cred_presumido = 6, cod_ajuste_presumido_apuracao = 'MS020001',
       cod_ajuste_credito_presumido = 'MS10000001'
  FROM (VALUES (20101, 10000.00, 300.00), (20901, 50000.00, 1500.00), (10501, 1000.00, 30.00)) AS s(id, base, valor)
 WHERE i.id_item_nota = s.id;

-- DIFAL (EC 87/2015, all to the destination) and FCP of the sales to final consumers in RJ and MG.
UPDATE telva_nfe.item_nota i
   SET base_calculo_icms_uf_destino = s.base, aliquota_icms_inter = 12, aliq_icms_interna_uf_destino = 18,
       aliquota_fcp_uf_destino = 2, valor_icms_inter_uf_remetente = 0, valor_icms_inter_uf_destino = s.difal,
       valor_fcp_uf_destino = s.fcp
  FROM (VALUES (20601, 2000.00, 120.00, 40.00), (20701, 3000.00, 180.00, 60.00)) AS s(id, base, difal, fcp)
 WHERE i.id_item_nota = s.id;

-- Rate differential owed on the use-and-consumption purchase E4 (17% internal - 7% interstate).
UPDATE telva_nfe.item_nota
   SET diferencial_aliquota_icms = 10, base_calculo_icms_diferencial = 1000.00, aliquota_icms_diferencial = 10,
       valor_icms_diferencial = 100.00, valor_icms_outras = 1000.00
 WHERE id_item_nota = 10401;

-- Fundersul of the soybean sale (60 t) and of the cancelled S9.
UPDATE telva_nfe.item_nota SET valor_fundersul = 510.00 WHERE id_item_nota = 20501;
UPDATE telva_nfe.item_nota SET valor_fundersul = 400.00 WHERE id_item_nota = 20901;

-- Exempted ICMS of the exempt sale S8.
UPDATE telva_nfe.item_nota
   SET base_desoneracao_icms = 2000.00, aliquota_desoneracao_icms = 17, valor_desoneracao_icms = 340.00,
       motivo_desoneracao_icms = '9', cod_ajuste_icms_desonerado = 'MS90000001'
 WHERE id_item_nota = 20801;

ALTER SEQUENCE telva_nfe.sq_nota_fiscal RESTART WITH 1000;
ALTER SEQUENCE telva_nfe.sq_item_nota RESTART WITH 100000;
