-- The declarations' demo: closed settlements of the previous month for a Sao Paulo company
-- (10), a Mato Grosso company (11) and a Sao Paulo company of GIA preference "0210" (12, with
-- company 13 of the same CNPJ and state registration), each with the documents their files
-- need: interstate and intra-state CFOPs, ICMS-ST, an export with its container and invoice,
-- an exempt exit to the Free Trade Zone of Manaus, reimbursement details of the adjustments,
-- a transport document, and the stock classes of Mato Grosso. Company 1 (MS, the road's own
-- month) gains the Sintegra kinds of its items and a voided CT-e number.

CREATE FUNCTION pg_temp.dia_anterior(n integer) RETURNS timestamp
LANGUAGE sql STABLE AS $$
  SELECT (date_trunc('month', LOCALTIMESTAMP(0)) - INTERVAL '1 month')::timestamp(0) + n * INTERVAL '1 day'
$$;

INSERT INTO telva_mat.estado (uf, nome, codigo_ibge, codigo_uf_gia, codigo_regiao_uf) VALUES
  ('MT', 'Mato Grosso', 51, 13, 'DE'), ('AM', 'Amazonas', 13, 3, 'NO')
ON CONFLICT (uf) DO NOTHING;
UPDATE telva_mat.estado SET codigo_uf_gia = CASE uf WHEN 'SP' THEN 25 WHEN 'RJ' THEN 19 WHEN 'MG' THEN 11
                                                  WHEN 'PR' THEN 16 WHEN 'GO' THEN 10 WHEN 'MS' THEN 12 ELSE codigo_uf_gia END
 WHERE uf IN ('SP', 'RJ', 'MG', 'PR', 'GO', 'MS');
UPDATE telva_mat.estado SET codigo_regiao_uf = 'DE' WHERE uf IN ('MT', 'GO', 'MS');

INSERT INTO telva_fin.cidade (id_cidade, codigo_cidade, nome, uf, codigo_municipio_ibge, codigo_gia) VALUES
  (200001, 200001, 'Cuiabá', 'MT', 5103403, 9999),
  (200002, 200002, 'Manaus', 'AM', 1302603, 255),
  (200003, 200003, 'Campinas', 'SP', 3509502, 2440);
INSERT INTO telva_fin.cep (cep, id_cidade, uf, logradouro, bairro) VALUES
  ('78005000', 200001, 'MT', 'Avenida Getúlio Vargas', 'Centro'),
  ('69005000', 200002, 'AM', 'Avenida Eduardo Ribeiro', 'Centro'),
  ('13010000', 200003, 'SP', 'Rua Barão de Jaguara', 'Centro');

INSERT INTO telva_fis.empresa
  (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, versao_pref, versao_front_end, cep,
   endereco, numero, bairro, fone, cnae, tipo_contribuinte, escrita_contabil_regular, data_jucemat, data_sefaz)
VALUES
  (10, 'Paulista Alimentos & Bebidas Ltda', 'Paulista Alimentos', '21222333000135', '110042490114', 'SP', '0200',
   '0.2.6', '01310100', 'Avenida Paulista', '1000', 'Bela Vista', '1133001000', '4637199', '1', 1, NULL, NULL),
  (11, 'Cuiabana Grãos & Cia Ltda', 'Cuiabana Grãos', '31222333000199', '131234560', 'MT', '0200', '1.0', '78005000',
   'Avenida Getúlio Vargas', '500', 'Centro', '(65)3321-0000', '4622200', '1', 1, '2010-03-01', '2010-03-15'),
  (12, 'Campineira Distribuidora Ltda', 'Campineira', '41222333000142', '244123457116', 'SP', '0210', '0.2.6',
   '13010000', 'Rua Barão de Jaguara', '50', 'Centro', '1932001000', '4639701', '1', 1, NULL, NULL),
  (13, 'Campineira Distribuidora Ltda - Depósito', 'Campineira Depósito', '41222333000142', '244123457116', 'SP',
   '0210', '0.2.6', '13010000', 'Rua Barão de Jaguara', '60', 'Centro', '1932001001', '4639701', '1', 1, NULL, NULL);

INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,
                                id_cidade, id_pais, endereco, numero, bairro)
VALUES
  (200010, 200010, 'Comércio Amazonense Ltda', 'J', '51222333000104', '041234561', 'AM', '69005000', 200002, 1058,
   'Avenida Eduardo Ribeiro', '10', 'Centro'),
  (200011, 200011, 'Global Foods Inc', 'J', NULL, NULL, 'EX', NULL, NULL, NULL, 'Main Street', '1', 'Downtown'),
  (200012, 200012, 'Transportadora Campinas Ltda', 'J', '61222333000150', '244555668112', 'SP', '13010000', 200003,
   1058, 'Rua Barão de Jaguara', '900', 'Centro');

INSERT INTO telva_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio, data_final,
                                              contador_nome, contador_crc)
SELECT 200020, 11, date_trunc('year', pg_temp.dia_anterior(0)), date_trunc('year', pg_temp.dia_anterior(0)) + INTERVAL '1 year - 1 day',
       'Carlos Contador', 'MT-012345/O-7';

-- The settlements of the previous month, closed.
INSERT INTO telva_fis.apuracao_icms
  (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, ano, mes, valor_saida, valor_entrada,
   total_debito, total_credito, saldo_credor_periodo_anterior, saldo_devedor, imposto_recolher,
   nome_contador, cpf_contador, crc_contador, id_historico_icms, usuario_fechamento, data_fechamento)
SELECT id, empresa, 'P', pg_temp.dia_anterior(0), date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0) - INTERVAL '1 day',
       extract(year FROM pg_temp.dia_anterior(0)), extract(month FROM pg_temp.dia_anterior(0)),
       saida, entrada, saida, entrada + 100, 100, saida - entrada - 100, saida - entrada - 100,
       'Ana Beatriz Rocha', 52998224725, 'SP-012345/O-1', 7, 'POSTGRES', date_trunc('month', LOCALTIMESTAMP(0))
  FROM (VALUES (200100, 10, 1872.00, 360.00), (200110, 11, 2400.00, 360.00), (200120, 12, 1320.00, 120.00))
       AS a(id, empresa, saida, entrada);

INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, codigo_subitem,
                                      descricao_fundamentacao_legal, efd_gia, dief)
VALUES
  (200030, 'Ressarcimento de ICMS retido por substituição tributária', 'C', 0, '219', 'Art. 269 do RICMS', 1, 0),
  (200031, 'Ressarcimento - Portaria CAT 42/2018', 'C', 0, '740', 'Portaria CAT 42/2018', 1, 0),
  (200032, 'Outros créditos - crédito outorgado', 'C', 0, '2.99', 'Art. 40 do Anexo III do RICMS', 1, 0);

INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor, observacao)
VALUES
  (200040, 200100, 200030, 157.20, 'Ressarcimento de ST de vendas interestaduais'),
  (200041, 200100, 200031, 80.00, 'Ressarcimento CAT 42'),
  (200042, 200100, 200032, 100.00, 'Crédito outorgado'),
  (200043, 200110, 200032, 100.00, 'Crédito outorgado'),
  (200044, 200120, 200030, 60.00, 'Ressarcimento de ST'),
  (200045, 200120, 200032, 100.00, 'Crédito outorgado');

INSERT INTO telva_fis.ressarcimento (id_ressarcimento, id_apuracao_icms_item, tipo_tabela, ie, nota_fiscal,
                                     codigo_autorizacao, valor)
VALUES
  (200050, 200040, 'Q25', '110.042.490.114', 1001, NULL, 100.00),
  (200051, 200040, 'Q26', '111.222.333.444', 1002, NULL, 57.20),
  (200052, 200041, 'Q28', NULL, NULL, 'CAT42000123', 80.00),
  (200053, 200044, 'Q25', '110.042.490.114', 3001, NULL, 60.00);

-- Documents: one item each (id = document id * 10 + 1).
INSERT INTO telva_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, sequencial_pedido, modelo, especie, serie,
   documento, data_emissao, data_saida_entrada, id_entidade, uf, situacao, situacao_nfe, valor_total, total_produtos)
SELECT d.id, d.empresa, d.tipo, 1 - d.tipo, d.id, d.pedido, '55', 'NFE', '1', d.documento,
       pg_temp.dia_anterior(d.dia), pg_temp.dia_anterior(d.dia), d.entidade, p.uf, 'P', 'A', d.total, d.total
  FROM (VALUES
    -- Sao Paulo company 10
    (200201, 10, 1, 22, 1001, 3, 10000.00, NULL),     -- 6108 to RJ, final consumer
    (200202, 10, 1, 20, 1002, 4, 5000.00, NULL),      -- 5405 in SP with ST
    (200203, 10, 1, 200010, 1003, 5, 3000.00, NULL),  -- 6109 to Manaus, exempt
    (200204, 10, 0, 23, 5001, 6, 3000.00, NULL),      -- 2101 from MG
    (200205, 10, 1, 200011, 1004, 7, 8000.00, 200300),-- 7101 export
    (200206, 10, 1, 200012, 1005, 8, 1200.00, NULL),  -- 5353 transport with a CT-e
    -- Mato Grosso company 11
    (200211, 11, 1, 21, 2001, 3, 20000.00, NULL),     -- 6101 to PR
    (200212, 11, 0, 23, 6001, 4, 3000.00, NULL),      -- 2101 from MG
    (200213, 11, 1, 24, 2002, 5, 1200.00, NULL),      -- 6352 transport with a CT-e to MS
    -- preference 0210 companies 12 and 13
    (200221, 12, 1, 21, 3001, 3, 11000.00, NULL),     -- 6101 to PR
    (200222, 13, 1, 20, 3002, 4, 500.00, NULL),       -- 5927 in SP (kept in the 0210 file)
    (200223, 12, 0, 23, 7001, 5, 1000.00, NULL))      -- 2101 from MG
    AS d(id, empresa, tipo, entidade, documento, dia, total, pedido)
  JOIN telva_ven.entidade p ON p.id_entidade = d.entidade;

INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto, descricao, ncm, unidade_medida,
   quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, base_calculo_icms, aliquota_icms, valor_icms,
   valor_icms_isentas, valor_icms_outras, base_calculo_icms_st, valor_icms_st, tipo_registro_54, tipo_registro_75)
SELECT i.nota * 10 + 1, i.nota, 1, i.material, i.material::varchar, i.descricao, '19059090', 'UN', i.quantidade,
       i.total / i.quantidade, i.total, i.total + i.st, i.cfop, i.cst, i.base, i.aliquota, round(i.base * i.aliquota / 100, 2),
       i.isentas, i.outras, i.base_st, i.st, 'I', 'I'
  FROM (VALUES
    (200201, 200501, 'Biscoito recheado', 1000, 10000.00, '6108', '000', 10000.00, 12, 0, 0, 0, 0),
    (200202, 200502, 'Refrigerante 2L', 500, 5000.00, '5405', '060', 0, 0, 0, 5000.00, 0, 0),
    (200203, 200501, 'Biscoito recheado', 300, 3000.00, '6109', '040', 0, 0, 3000.00, 0, 0, 0),
    (200204, 200503, 'Farinha de trigo', 1500, 3000.00, '2101', '000', 3000.00, 12, 0, 0, 0, 0),
    (200205, 200501, 'Biscoito recheado', 800, 8000.00, '7101', '041', 0, 0, 8000.00, 0, 0, 0),
    (200206, 200504, 'Frete', 1, 1200.00, '5353', '000', 1200.00, 12, 0, 0, 0, 0),
    (200211, 200505, 'Soja em grãos', 20000, 20000.00, '6101', '000', 20000.00, 12, 0, 0, 0, 0),
    (200212, 200506, 'Fertilizante', 1000, 3000.00, '2101', '000', 3000.00, 12, 0, 0, 0, 0),
    (200213, 200504, 'Frete', 1, 1200.00, '6352', '000', 1200.00, 12, 0, 0, 0, 0),
    (200221, 200501, 'Biscoito recheado', 1100, 11000.00, '6101', '000', 11000.00, 12, 0, 0, 0, 0),
    (200222, 200502, 'Refrigerante 2L', 50, 500.00, '5927', '090', 0, 0, 0, 500.00, 0, 0),
    (200223, 200503, 'Farinha de trigo', 500, 1000.00, '2101', '000', 1000.00, 12, 0, 0, 0, 0))
    AS i(nota, material, descricao, quantidade, total, cfop, cst, base, aliquota, isentas, outras, base_st, st)
  CROSS JOIN LATERAL (SELECT 0) z;
UPDATE telva_nfe.item_nota SET base_calculo_icms_st = 6000.00, valor_icms_st = 300.00, valor_contabil = 5300.00
 WHERE id_item_nota = 2002021;

-- The export: exit note, order, container and invoice with its registration and declaration.
INSERT INTO telva_fin.indice (id_indice, descricao) VALUES (200600, 'Dólar americano');
INSERT INTO telva_ven.ordem_venda (id_ordem_venda, id_indice, pais_destino) VALUES (200610, 200600, 1058);
INSERT INTO telva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (200300, 10, 'F');
INSERT INTO telva_ven.invoice (id_invoice, id_ordem_venda, codigo_empresa_faturamento, numero_re, numero_declaracao_exp,
                               numero_sd, data_sd, data_aprovacao_documento, numero_bl, data_bl, data_averbacao_sd)
SELECT 200620, 200610, 10, '24/1234567-001', '24BR0001234567', '2240012345', pg_temp.dia_anterior(9), pg_temp.dia_anterior(8),
       'BL-SSZ-998877', pg_temp.dia_anterior(10), pg_temp.dia_anterior(12);
INSERT INTO telva_ven.container (id_container, id_invoice, sequencial_pedido, situacao, numero_re)
VALUES (200630, 200620, 200300, 'A', NULL);
INSERT INTO telva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido, situacao,
                                  data_emissao, especie, nota_saida)
SELECT n.id_nota_fiscal, n.id_nota_fiscal, n.codigo_empresa, n.sequencial_pedido, 'A', n.data_emissao, n.especie, n.documento
  FROM telva_nfe.nota_fiscal n
 WHERE n.id_nota_fiscal IN (200205, 200206, 200213);
UPDATE telva_nfe.item_nota SET registro_85 = 1 WHERE id_item_nota = 2002051;
INSERT INTO telva_fis.cte (id_cte, codigo_empresa, sequencial_nota_saida, numero, serie, data_emissao)
SELECT 200640 + row_number() OVER (), n.codigo_empresa, n.id_nota_fiscal, n.documento, '1', n.data_emissao
  FROM telva_nfe.nota_fiscal n WHERE n.id_nota_fiscal IN (200206, 200213);

-- Stock classes of Mato Grosso: the soybean is goods, the fertilizer a raw material.
INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, id_familia, codigo_unidade_medida)
VALUES (200505, 'Soja em grãos', 'M', 200700, 'KG'), (200506, 'Fertilizante', 'M', 200701, 'KG')
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO telva_fis.classificacao_material_gia (id_classificacao_material_gia, id_familia, codigo_empresa, tipo)
VALUES (200710, 200700, NULL, 'ME'), (200711, 200701, 11, 'PR');

-- Company 1's items in the Sintegra records, and a voided CT-e number of its month.
UPDATE telva_nfe.item_nota i SET tipo_registro_54 = 'I', tipo_registro_75 = 'I', registro_88 = 1, tipo_registro_88 = 'I'
  FROM telva_nfe.nota_fiscal n WHERE n.id_nota_fiscal = i.id_nota_fiscal AND n.codigo_empresa = 1;
INSERT INTO telva_fis.inutilizacao_cte (id_inutilizacao_cte, codigo_empresa, data_criacao, serie, numero)
SELECT 200800, 1, date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0) + INTERVAL '3 days', '1', '15';

-- The software house that the Sintegra file of Mato Grosso do Sul names.
UPDATE telva.config_telva SET nome_software_house = 'Telva Sistemas Ltda', cnpj_software_house = '07123456000198',
       cpf_tecnico_software_house = '52998224725', fone_software_house = '67933001000',
       email_software_house = 'suporte@telva.com.br';

DO $$
BEGIN
  PERFORM setval('telva_fis.sq_apuracao_icms', (SELECT CAST(max(id_apuracao_icms) AS bigint) FROM telva_fis.apuracao_icms));
  PERFORM setval('telva_fis.sq_apuracao_icms_item', (SELECT CAST(max(id_apuracao_icms_item) AS bigint) FROM telva_fis.apuracao_icms_item));
  PERFORM setval('telva_nfe.sq_nota_fiscal', (SELECT CAST(max(id_nota_fiscal) AS bigint) FROM telva_nfe.nota_fiscal));
  PERFORM setval('telva_nfe.sq_item_nota', (SELECT CAST(max(id_item_nota) AS bigint) FROM telva_nfe.item_nota));
END
$$;
