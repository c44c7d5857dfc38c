-- The demo month's documents for block C of the EFD beyond those of 040_notas_mes.sql: the
-- situations of an NF-e, an NFC-e, a paper invoice (model 01) with bills, volumes, delivery
-- place and a service, an import, invoices that refer to a coupon, a CF-e and an NFC-e, an
-- internal sale with the poverty fund, CAT 66 adjustments, book observations, a fiscal printer
-- with its Z readings, an electricity bill and a CF-e SAT. None of them carries ICMS, IPI, ST,
-- DIFAL or a fund of the settlement, so the month's settlement figures stay those of
-- 040_notas_mes.sql. Ids 150000 and up.
--
--   150001 exit  55  1010  denied (COD_SIT 04)
--   150002 exit  55  1011  number voided (05)
--   150003 exit  55  1012  complementary (06), to the supermarket of Campo Grande
--   150004 exit  65  5001  NFC-e to a consumer, ST already paid (060)
--   150005 exit  01   301  paper invoice: a bonus shipment (5910) and an assembly service
--                          (ISSQN), two bills with two instalments, plate and volumes, an
--                          order with a delivery place in Dourados
--   150006 entry 01   410  own entry of an import (3101, DI with PIS and COFINS)
--   150008 exit  55  1013  refers to the ECF coupon 000045
--   150009 exit  55  1014  refers to the CF-e 150020
--   150010 exit  55  1015  refers to the NFC-e 150004
--   150011 exit  55  1016  internal sale with FCP retained before (060)
--   150012 exit  55  1017  with an ordinary and a CAT 66 observation (a settlement took it)
--   150013..150015 exits 2D 50, 120, 130 of the fiscal printer on day 6 (130 cancelled),
--                          Z readings with COO 100 and 250 that day and 400 on day 7
--   150016 entry 06   88123 electricity bill of the energy utility
--   150020 exit  59   321  CF-e SAT (the company has profile A: C800)

UPDATE telva_fis.empresa SET cons_dif_aliquota_c197 = 'I' WHERE codigo_empresa = 1;

INSERT INTO telva_fis.pais (id_pais, nome, codigo_bacen, codigo_siscomex) VALUES (2496, 'Estados Unidos', '2496', '249');

INSERT INTO telva_ven.entidade
  (id_entidade, codigo_entidade, nome, nome_fantasia, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep, id_cidade,
   id_pais, endereco, numero, bairro, situacao)
VALUES
  (150010, 150010, 'Prairie Packaging Machinery Inc', 'Prairie Machinery', 'J', NULL, NULL, NULL, NULL, NULL, 2496,
   'Main Street', '100', 'Downtown', 'A'),
  (150011, 150011, 'Energia de Mato Grosso do Sul S/A', 'Energisul', 'J', '15413826000150', '283555661', 'MS',
   '79004000', 1, 1058, 'Avenida Afonso Pena', '2600', 'Centro', 'A');

INSERT INTO telva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES
  (150001, '2D', 'Cupom fiscal emitido por ECF'),
  (150002, '59', 'Cupom fiscal eletrônico - CF-e SAT'),
  (150003, '65', 'Nota fiscal de consumidor eletrônica - NFC-e');

-- The fiscal printer of the shop, the SAT equipment and the NFC-e terminal.
INSERT INTO telva_fin.pdv
  (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie, sat_numero_serie_equipamento,
   id_modelo_documento_efd)
VALUES
  (150001, 1, '001', 'ECF', 'MP-4000 TH FI', 'BE091410100011234567', NULL, 150001),
  (150002, 1, '002', 'SAT', 'SAT-CF-e 2.0', 'SAT0001', '900012345', 150002),
  (150003, 1, '003', '2', 'Terminal NFC-e', 'NFCE0001', NULL, 150003);
INSERT INTO telva_pdv.cupom (id_cupom, sequencial_pdv) VALUES (150001, 150002);

-- Headers (every document issued on its day; entries entered that day).
INSERT INTO telva_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, sequencial_pedido, registro_efd, modelo,
   serie, documento, chave_acesso, data_emissao, data_saida_entrada, id_entidade, uf, situacao, situacao_nfe,
   nota_complemento, forma_pagamento, modalidade_frete, valor_total, total_produtos, observacoes, placa, uf_placa,
   quantidade_volumes, peso_bruto, peso_liquido, importacao, tipo_di, numero_di, codigo_tipo_ligacao,
   codigo_grupo_tensao, consumidor_final)
SELECT d.id, 1, d.tipo, d.emitente, d.id, d.pedido, d.registro, d.modelo, d.serie, d.documento,
       CASE WHEN d.modelo IN ('55', '65')
            THEN pg_temp.chave_documento(50, pg_temp.dia(d.dia), '12345678000195', d.modelo, d.serie, d.documento)
            WHEN d.modelo = '59' THEN pg_temp.chave_cfe(50, pg_temp.dia(d.dia), '12345678000195', '900012345', d.documento)
       END,
       pg_temp.dia(d.dia), pg_temp.dia(d.dia), d.entidade, e.uf, 'P', d.situacao_nfe, d.complemento, d.pagamento,
       d.frete, d.total, d.total, d.observacao, d.placa, d.uf_placa, d.volumes, d.bruto, d.liquido, d.importacao,
       d.tipo_di, d.numero_di, d.ligacao, d.tensao, d.consumidor
  FROM (VALUES
    (150001, 1, 0, NULL::numeric, 'C100', '55', '1', 1010, 2, 24, 'G', 0, 1, 0, 0.00, NULL, NULL, NULL, NULL, NULL::numeric, NULL::numeric, 0, NULL::numeric, NULL, NULL::numeric, NULL, 0),
    (150002, 1, 0, NULL, 'C100', '55', '1', 1011, 2, NULL, 'I', 0, 1, 0, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 0),
    (150003, 1, 0, NULL, 'C100', '55', '1', 1012, 9, 24, 'A', 1, 1, 0, 100.00, 'Complemento de preço da NF 1004', NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 0),
    (150004, 1, 0, NULL, 'C100', '65', '2', 5001, 4, NULL, 'A', 0, 0, 9, 150.00, 'Venda a consumidor', NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 1),
    (150005, 1, 0, 150005, 'C100', '01', '1', 301, 5, 24, NULL, 0, 1, 0, 800.00, 'Bonificação conforme contrato 12; montagem de expositores', 'HTX4B21', 'MS', 12, 130.500, 120.000, 0, NULL, NULL, NULL, NULL, 0),
    (150006, 0, 0, NULL, 'C100', '01', '1', 410, 3, 150010, NULL, 0, 1, 0, 9250.00, 'Importação conforme DI 2412345678', NULL, NULL, NULL, NULL, NULL, 1, 0, '2412345678', NULL, NULL, 0),
    (150008, 1, 0, NULL, 'C100', '55', '1', 1013, 8, 24, 'A', 0, 0, 0, 60.00, 'Referente ao cupom fiscal 000045', NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 0),
    (150009, 1, 0, NULL, 'C100', '55', '1', 1014, 10, 24, 'A', 0, 0, 0, 45.00, 'Referente ao CF-e 000321', NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 0),
    (150010, 1, 0, NULL, 'C100', '55', '1', 1015, 10, 24, 'A', 0, 0, 0, 150.00, 'Referente à NFC-e 5001', NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 0),
    (150011, 1, 0, NULL, 'C100', '55', '1', 1016, 11, 24, 'A', 0, 1, 0, 500.00, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 0),
    (150012, 1, 0, NULL, 'C100', '55', '1', 1017, 12, 26, 'A', 0, 1, 0, 300.00, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 0),
    (150013, 1, 0, NULL, 'C400', '2D', 'ECF', 50, 6, NULL, NULL, 0, 0, 9, 30.00, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 1),
    (150014, 1, 0, NULL, 'C400', '2D', 'ECF', 120, 6, NULL, NULL, 0, 0, 9, 45.00, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 1),
    (150015, 1, 0, NULL, 'C400', '2D', 'ECF', 130, 6, NULL, NULL, 0, 0, 9, 15.00, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 1),
    (150016, 0, 1, NULL, 'C500', '06', '1', 88123, 3, 150011, NULL, 0, 1, 9, 1850.00, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, 3, '04', 0),
    (150020, 1, 0, NULL, 'C800', '59', '1', 321, 10, NULL, 'A', 0, 0, 9, 45.00, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 1))
    AS d(id, tipo, emitente, pedido, registro, modelo, serie, documento, dia, entidade, situacao_nfe, complemento,
         pagamento, frete, total, observacao, placa, uf_placa, volumes, bruto, liquido, importacao, tipo_di, numero_di,
         ligacao, tensao, consumidor)
  LEFT JOIN telva_ven.entidade e ON e.id_entidade = d.entidade;
UPDATE telva_nfe.nota_fiscal SET cod_sit = '02' WHERE id_nota_fiscal = 150015;

-- Items (id = document id * 10 + n), all without ICMS, IPI or ST of the period.
INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material, codigo_produto, descricao, ncm,
   unidade_medida, quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, valor_icms_outras,
   cst_ipi, cst_pis, base_calculo_pis, aliquota_pis, valor_pis, cst_cofins, base_calculo_cofins, aliquota_cofins,
   valor_cofins, valor_fcp_uf_destino, geraregistroitem, ind_mov)
SELECT i.nota * 10 + i.n, i.nota, i.n, i.nota * 10 + i.n, i.material, i.produto, i.descricao, i.ncm, i.unidade,
       i.quantidade, i.total / i.quantidade, i.total, i.total, i.cfop, i.cst, i.total, i.cst_ipi, i.cst_pis,
       CASE WHEN i.pis > 0 THEN i.total ELSE 0 END, CASE WHEN i.pis > 0 THEN 1.65 ELSE 0 END, i.pis, i.cst_pis,
       CASE WHEN i.cofins > 0 THEN i.total ELSE 0 END, CASE WHEN i.cofins > 0 THEN 7.6 ELSE 0 END, i.cofins,
       i.fcp, i.lista, 0
  FROM (VALUES
    (150001, 1, 602, '602', 'Macarrão espaguete cx 20', '19021900', 'CX', 10.0, 50.00, '5101', '041', '53', '08', 0.00, 0.00, 0.00, 1),
    (150002, 1, 602, '602', 'Macarrão espaguete cx 20', '19021900', 'CX', 1.0, 0.01, '5101', '041', '53', '08', 0.00, 0.00, 0.00, 1),
    (150003, 1, 602, '602', 'Macarrão espaguete cx 20', '19021900', 'CX', 1.0, 100.00, '5101', '041', '53', '08', 0.00, 0.00, 0.00, 1),
    (150004, 1, 603, '603', 'Cesta de produtos Pantanal', '19059090', 'UN', 1.5, 150.00, '5405', '060', '53', '08', 0.00, 0.00, 0.00, 1),
    (150005, 1, 603, '603', 'Cesta de produtos Pantanal', '19059090', 'UN', 10.0, 500.00, '5910', '041', '53', '08', 0.00, 0.00, 0.00, 1),
    (150005, 2, 902, '902', 'Montagem de expositores', '00000000', 'UN', 1.0, 300.00, '5933', '041', '53', '08', 0.00, 0.00, 0.00, 1),
    (150006, 1, 901, 'M901', 'Seladora automática de embalagens', '84223029', 'UN', 1.0, 9250.00, '3101', '140', '53', '50', 152.63, 703.00, 0.00, 1),
    (150008, 1, 601, '601', 'Biscoito recheado cx 24', '19053100', 'CX', 12.0, 60.00, '5929', '060', '53', '08', 0.00, 0.00, 0.00, 1),
    (150009, 1, 601, '601', 'Biscoito recheado cx 24', '19053100', 'CX', 9.0, 45.00, '5929', '060', '53', '08', 0.00, 0.00, 0.00, 1),
    (150010, 1, 603, '603', 'Cesta de produtos Pantanal', '19059090', 'UN', 1.5, 150.00, '5929', '060', '53', '08', 0.00, 0.00, 0.00, 1),
    (150011, 1, 601, '601', 'Biscoito recheado cx 24', '19053100', 'CX', 100.0, 500.00, '5405', '060', '53', '08', 0.00, 0.00, 10.00, 1),
    (150012, 1, 602, '602', 'Macarrão espaguete cx 20', '19021900', 'CX', 60.0, 300.00, '5101', '041', '53', '08', 0.00, 0.00, 0.00, 1),
    (150013, 1, 601, '601', 'Biscoito recheado cx 24', '19053100', 'CX', 6.0, 30.00, '5405', '060', '53', '08', 0.00, 0.00, 0.00, 1),
    (150014, 1, 601, '601', 'Biscoito recheado cx 24', '19053100', 'CX', 9.0, 45.00, '5405', '060', '53', '08', 0.00, 0.00, 0.00, 1),
    (150015, 1, 601, '601', 'Biscoito recheado cx 24', '19053100', 'CX', 3.0, 15.00, '5405', '060', '53', '08', 0.00, 0.00, 0.00, 1),
    (150016, 1, 903, '903', 'Energia elétrica consumida', '27160000', 'KWH', 2100.0, 1850.00, '1253', '090', '53', '70', 0.00, 0.00, 0.00, 0),
    (150020, 1, 601, '601', 'Biscoito recheado cx 24', '19053100', 'CX', 9.0, 45.00, '5405', '060', '53', '08', 0.00, 0.00, 0.00, 1))
    AS i(nota, n, material, produto, descricao, ncm, unidade, quantidade, total, cfop, cst, cst_ipi, cst_pis, pis,
         cofins, fcp, lista);

-- The materials and their principal products (the import machine is an asset with no product);
-- the assembly service is sold, so its material is a product's, as the invoice names it.
INSERT INTO telva_mat.material (codigo_material, nome) VALUES
  (501, 'Farinha de trigo'), (502, 'Embalagem plástica'), (503, 'Milho em grão'), (504, 'Material de limpeza'),
  (601, 'Biscoito recheado cx 24'), (602, 'Macarrão espaguete cx 20'), (603, 'Cesta de produtos Pantanal'),
  (701, 'Soja em grão'), (801, 'Cesta básica'), (901, 'Seladora automática de embalagens'),
  (903, 'Energia elétrica')
ON CONFLICT DO NOTHING;
INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida) VALUES
  (902, 'Montagem de expositores', 'P', '902', 'UN');
INSERT INTO telva_ven.produto (codigo_produto, codigo_material, descricao, principal) VALUES
  ('601', 601, 'Biscoito recheado cx 24', 1), ('602', 602, 'Macarrão espaguete cx 20', 1),
  ('603', 603, 'Cesta de produtos Pantanal', 1), ('701', 701, 'Soja em grão', 1), ('801', 801, 'Cesta básica', 1),
  ('902', 902, 'Montagem de expositores', 1), ('903', 903, 'Energia elétrica', 1)
ON CONFLICT DO NOTHING;
INSERT INTO telva_fis.classificacao_item_nfe (codigo_material, codigo_classificacao) VALUES (903, '0101')
ON CONFLICT DO NOTHING;

-- ISSQN of the assembly service on the paper invoice.
INSERT INTO telva_fis.tributacao_saida (id_tributacao_saida, id_item_nota, tipo_imposto, base_calculo, imposto_debitado)
VALUES (150001, 1500052, 11, 300.00, 15.00);

-- Bills of the paper invoice: a duplicate in two instalments and a cheque.
INSERT INTO telva_fin.especie_titulo (codigo_especie, descricao) VALUES ('DUP', 'Duplicata'), ('CHQ', 'Cheque')
ON CONFLICT DO NOTHING;
INSERT INTO telva_fin.titulo_receber (chave, parcela, numero_titulo, codigo_especie, data_vencimento, valor)
SELECT c.chave, c.parcela, c.numero, c.especie, pg_temp.dia(5) + c.dias * INTERVAL '1 day', c.valor
  FROM (VALUES (150001, 1, '301', 'DUP', 30, 250.00), (150001, 2, '301', 'DUP', 60, 250.00),
               (150002, 1, '301-C', 'CHQ', 0, 300.00)) AS c(chave, parcela, numero, especie, dias, valor);
INSERT INTO telva_fin.relacionamento_titulo_receber (id_relacionamento, id_nota_fiscal, chave) VALUES
  (150001, 150005, 150001), (150002, 150005, 150002);

-- The order of the paper invoice, delivered in Dourados.
INSERT INTO telva_fin.local_entrega (id_local_entrega, cep) VALUES (150001, '79800000');
INSERT INTO telva_ven.pedido (sequencial_pedido, id_local_entrega) VALUES (150005, 150001);

-- The exit records: the coupon the invoice 1013 stands for, the CF-e and NFC-e that 1014 and
-- 1015 stand for, the CF-e of the SAT equipment.
INSERT INTO telva_mat.nota_saida
  (sequencial_nota, codigo_empresa, origem, sequencial_pdv, id_cupom, id_nota_fiscal_referencia, numero_cupom_fiscal,
   data_emissao_cupom_fiscal)
VALUES
  (150008, 1, 'M', 150001, NULL, NULL, '000045', pg_temp.dia(8)),
  (150009, 1, 'M', 150002, NULL, 150020, NULL, NULL),
  (150010, 1, 'M', 150003, NULL, 150004, NULL, NULL),
  (150020, 1, 'P', NULL, 150001, NULL, NULL, NULL);

-- The returns: E5 gives back part of S1.
INSERT INTO telva_nfe.nota_fiscal_devolucao (id_nota_fiscal_devolucao, id_nota_fiscal, id_nota_fiscal_referenciada)
VALUES (150001, 105, 201);
UPDATE telva_nfe.nota_fiscal SET observacoes = 'Devolução parcial da NF 1001' WHERE id_nota_fiscal = 105;

-- Book observations: the rate differential of E4, the presumed credit of S1, the Fundersul of
-- S5, the exempted ICMS of S8, the NFC-e (left out of the file), the two of 1017, the CF-e.
INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES
  (150001, 104, 'Dif. Aliquota no vr de R$ 100,00'),
  (150002, 201, 'Crédito presumido de 3% conforme regime especial'),
  (150003, 205, 'Recolhimento da contribuição destinada ao FUNDERSUL'),
  (150004, 208, 'ICMS desonerado - isenção de cesta básica'),
  (150005, 150004, 'Venda a consumidor'),
  (150006, 150012, 'Mercadoria entregue em Dourados'),
  (150007, 150012, 'Ajuste de crédito de ICMS - Portaria CAT 66'),
  (150008, 150020, 'Venda a consumidor');

-- The CAT 66 adjustment of 1017, taken by the previous settlement.
INSERT INTO telva_nfe.nota_fiscal_ajuste
  (id_nota_fiscal_ajuste, id_nota_fiscal, id_observacao_livro, tipo_ajuste, cod_ajuste, decricao, base_calculo_icms,
   aliquota_icms, valor_icms, outros_valores, id_apuracao_icms)
VALUES (150001, 150012, 150007, 'PC', 'MS90090001', 'Ajuste Portaria CAT 66', 300.00, 17, 51.00, 0, 1);

-- The fiscal printer's Z readings: two on day 6 (COO 100 and 250) and one on day 7 without sales.
INSERT INTO telva_fis.tipo_totalizador_ecf
  (id_tipo_totalizador_ecf, codigo_totalizador, descricao, possui_carga_tributaria)
VALUES (150001, 'F1', 'Substituição tributária', 0), (150002, 'Can-T', 'Cancelamento de ICMS', 0),
       (150003, 'T17,00', 'Tributado a 17%', 1);
INSERT INTO telva_fis.reducao_z
  (id_reducao_z, codigo_empresa, sequencial_pdv, data, contador_reinicio, contador_reducao_z, numero_coo,
   valor_grande_total, valor_venda_bruta)
VALUES
  (150001, 1, 150001, pg_temp.dia(6) + INTERVAL '12 hours', '1', '210', 100, 125030.00, 30.00),
  (150002, 1, 150001, pg_temp.dia(6) + INTERVAL '20 hours', '1', '211', 250, 125090.00, 60.00),
  (150003, 1, 150001, pg_temp.dia(7) + INTERVAL '20 hours', '1', '212', 400, 125090.00, 0.00);
INSERT INTO telva_fis.reducao_z_item (id_reducao_z_item, id_reducao_z, id_tipo_totalizador_ecf, valor_acumulado)
VALUES (150001, 150001, 150001, 30.00), (150002, 150002, 150001, 45.00), (150003, 150002, 150002, 15.00),
       (150004, 150003, 150003, 0.00);

DO $$
BEGIN
  PERFORM setval('telva_nfe.sq_nota_fiscal', CAST((SELECT max(id_nota_fiscal) FROM telva_nfe.nota_fiscal) AS bigint));
  PERFORM setval('telva_nfe.sq_item_nota', CAST((SELECT max(id_item_nota) FROM telva_nfe.item_nota) AS bigint));
END
$$;
