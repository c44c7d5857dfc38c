-- Three cases of the EFD files the other demo files do not hold. Ids 990000 and up.
--
-- 1. A telephone and internet company of profile B (company 40, Campo Grande) with its own month:
--    two exit communication bills of the demo month to consumers of Campo Grande, one of them
--    for a plan that is not its service's principal product. The road closes the month and writes
--    its file (efd-perfil-b.txt), whose D600/D610 consolidate the bills and name the service as
--    0200 lists it.
--
--      990101 exit 22 5001  internet 100 Mbps (the principal product), day 5
--      990102 exit 22 5002  internet 300 Mbps (another product of the same service), day 6
--
-- 2. A depot of the demo company under the same CNPJ with a state registration of its own
--    (company 41): only the files that take every company of the CNPJ read its documents, as
--    layout 016's does, whose month is December 2022. The depot returns to the office of
--    Cerealista Dourados, as it asked, some of the corn bought from its warehouse: the return's
--    C113 names the warehouse, which no other document of that month names. Neither
--    document carries ICMS or IPI (corn, deferred), so the settlement of the month stays that of
--    the copied demo month.
--
--      990201 entry 55 7781  corn bought from the warehouse of Cerealista Dourados on 18 November 2022
--      990202 exit  55  301  a fifth of it returned to the supplier's office on 12 December 2022
--
-- 3. The demo month's exit S4 (040_notas_mes.sql, 5101 in MS, IPI 10%) spread over two lines:
--    1.600 of its 4.000 boxes sold from the sales van (CFOP 5103). Its amounts, ICMS and IPI
--    stay as they were; E510 gives each CFOP its own share of the document, and the Sintegra
--    records take the new line as they take the first.

-- 1. The profile-B company, its fiscal year, consumers, service and bills.
INSERT INTO telva_fis.empresa
  (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, inscricao_municipal, uf, versao_pref, cep,
   endereco, numero, bairro, fone, e_mail, cnae, ramo_atividade, nome_contador, cpf_contador, crc_contador,
   id_entidade_escritorio, perfil_efd, gera_bloco_1400, gerar_registro_c197, gerar_registro_d197)
VALUES
  (40, 'Pantanal Telecomunicações Ltda', 'Pantanal Telecom', '45678901000175', '283456795', '20304', 'MS', '0200',
   '79004000', 'Avenida Afonso Pena', '2200', 'Centro', '6733012000', 'fiscal@pantanaltelecom.com.br', '6110801',
   'Telecomunicações', 'Ana Beatriz Rocha', 52998224725, 'MS-012345/O-1', 10, 'B', 0, 0, 0);

INSERT INTO telva_fis.configuracao_exercicio
  (id_configuracao_exercicio, codigo_empresa, data_inicio, data_final, contador_nome, contador_cpf, contador_crc,
   contador_fone, contador_e_mail, id_entidade_escritorio, cep_escritorio_contabil)
VALUES
  (990001, 40, make_date(extract(year FROM LOCALTIMESTAMP)::integer, 1, 1),
   make_date(extract(year FROM LOCALTIMESTAMP)::integer, 12, 31), 'Ana Beatriz Rocha', '52998224725', 'MS-012345/O-1',
   '6733214000', 'ana@pantanalcontabil.com.br', 10, '79004000');

INSERT INTO telva_ven.entidade
  (id_entidade, codigo_entidade, nome, nome_fantasia, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep, id_cidade,
   id_pais, endereco, numero, bairro, situacao)
VALUES
  (990001, 990001, 'Padaria Pão Quente Ltda', 'Pão Quente', 'J', '56789012000100', NULL, 'MS', '79002000', 1, 1058,
   'Rua 14 de Julho', '850', 'Centro', 'A'),
  (990002, 990002, 'Carlos Eduardo Martins', NULL, 'F', '32165498791', NULL, 'MS', '79004000', 1, 1058,
   'Avenida Afonso Pena', '1500', 'Centro', 'A');

INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida, codigo_tipo_item) VALUES
  (990001, 'Serviço de acesso à internet banda larga', 'S', 'SV', 800001);
INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, principal, data_criacao)
VALUES ('990001', 'Internet 100 Mbps', 990001, 'SV', 1, DATE '2024-03-01'),
       ('990002', 'Internet 300 Mbps', 990001, 'SV', 0, DATE '2025-06-01');
-- The service's class of communication item, which D610 names (a subscription of internet access).
INSERT INTO telva_fis.classificacao_item_nfe (codigo_material, codigo_classificacao) VALUES (990001, '0104');

INSERT INTO telva_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, registro_efd, modelo, serie, documento,
   data_emissao, data_saida_entrada, id_entidade, uf, situacao, forma_pagamento, modalidade_frete, valor_total,
   total_produtos)
VALUES
  (990101, 40, 1, 0, 990101, 'D500', '22', 'U', 5001, pg_temp.dia(5), pg_temp.dia(5), 990001, 'MS', 'P', 1, 9, 99.90,
   0),
  (990102, 40, 1, 0, 990102, 'D500', '22', 'U', 5002, pg_temp.dia(6), pg_temp.dia(6), 990002, 'MS', 'P', 1, 9, 149.90,
   0);

INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material, codigo_produto, descricao,
   unidade_medida, quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, base_calculo_icms,
   aliquota_icms, valor_icms, cst_ipi, cst_pis, cst_cofins, geraregistroitem, ind_mov)
VALUES
  (9901011, 990101, 1, 9901011, 990001, '990001', 'Internet 100 Mbps', 'SV', 1, 99.90, 99.90, 99.90, '5307', '000',
   99.90, 17, 16.98, '53', '01', '01', 1, 1),
  (9901021, 990102, 1, 9901021, 990001, '990002', 'Internet 300 Mbps', 'SV', 1, 149.90, 149.90, 149.90, '5307',
   '000', 149.90, 17, 25.48, '53', '01', '01', 1, 1);

-- 2. The depot under the demo company's CNPJ, the supplier's warehouse, the purchase and its return.
INSERT INTO telva_fis.empresa
  (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, versao_pref, cep, endereco, numero,
   bairro, fone, cnae, perfil_efd)
SELECT 41, e.razao_social, 'Pantanal Alimentos - Depósito', e.cnpj, '285551230', 'MS', '0200', '79800000',
       'Rua Marcelino Pires', '2900', 'Centro', e.fone, e.cnae, 'A'
  FROM telva_fis.empresa e
 WHERE e.codigo_empresa = 1;

INSERT INTO telva_ven.entidade
  (id_entidade, codigo_entidade, nome, nome_fantasia, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep, id_cidade,
   id_pais, endereco, numero, bairro, situacao)
VALUES
  (990003, 990003, 'Cerealista Dourados Ltda - Armazém', 'Cerealista Dourados', 'J', '99000111000246', '283444568',
   'MS', '79800000', 2, 1058, 'Rodovia BR-163', 'KM 256', 'Zona Rural', 'A');

INSERT INTO telva_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, registro_efd, modelo, serie, documento,
   chave_acesso, data_emissao, data_saida_entrada, id_entidade, uf, situacao, situacao_nfe, forma_pagamento,
   modalidade_frete, valor_total, total_produtos, observacoes, data_autorizacao)
VALUES
  (990201, 41, 0, 1, 990201, 'C100', '55', '1', 7781,
   pg_temp.chave(50, TIMESTAMP '2022-11-18 00:00:00', '99000111000246', 7781), TIMESTAMP '2022-11-18 00:00:00',
   TIMESTAMP '2022-11-18 00:00:00', 990003, 'MS', 'P', 'A', 1, 0, 6000.00, 6000.00, NULL,
   TIMESTAMP '2022-11-18 00:00:00'),
  (990202, 41, 1, 0, 990202, 'C100', '55', '1', 301,
   pg_temp.chave(50, TIMESTAMP '2022-12-12 00:00:00', '12345678000195', 301), TIMESTAMP '2022-12-12 00:00:00',
   TIMESTAMP '2022-12-12 00:00:00', 32, 'MS', 'P', 'A', 1, 0, 1200.00, 1200.00,
   'Devolução parcial da NF 7781 de 18/11/2022 do armazém, entregue na sede do fornecedor a seu pedido',
   TIMESTAMP '2022-12-12 00:00:00');

INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material, descricao, ncm, unidade_medida,
   quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, valor_icms_outras, cst_ipi, cst_pis,
   cst_cofins, geraregistroitem, ind_mov)
VALUES
  (9902011, 990201, 1, 9902011, 503, 'Milho em grão', '10059010', 'KG', 12000, 0.50, 6000.00, 6000.00, '1101', '051',
   6000.00, '03', '70', '70', 1, 0),
  (9902021, 990202, 1, 9902021, 503, 'Milho em grão', '10059010', 'KG', 2400, 0.50, 1200.00, 1200.00, '5201', '051',
   1200.00, '53', '49', '49', 1, 0);

INSERT INTO telva_nfe.nota_fiscal_devolucao (id_nota_fiscal_devolucao, id_nota_fiscal, id_nota_fiscal_referenciada)
VALUES (990201, 990202, 990201);

-- 3. S4 over two lines: 1.600 of its 4.000 boxes sold from the sales van.
UPDATE telva_nfe.item_nota
   SET quantidade = 2400, total_item = 12000.00, valor_contabil = 13200.00, base_calculo_icms = 12000.00,
       valor_icms = 2040.00, base_calculo_ipi = 12000.00, valor_ipi = 1200.00
 WHERE id_item_nota = 20401;
INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material, codigo_produto, descricao, ncm,
   unidade_medida, quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, base_calculo_icms,
   aliquota_icms, valor_icms, valor_icms_isentas, valor_icms_outras, cst_ipi, incide_ipi, base_calculo_ipi,
   aliquota_ipi, valor_ipi, cst_pis, cst_cofins, registro_88, tipo_registro_54, tipo_registro_75, tipo_registro_88)
SELECT 20402, i.id_nota_fiscal, 2, 20402, i.codigo_material, i.codigo_produto, i.descricao, i.ncm, i.unidade_medida,
       1600, i.valor_unitario, 8000.00, 8800.00, '5103', i.cst_icms, 8000.00, i.aliquota_icms, 1360.00,
       i.valor_icms_isentas, i.valor_icms_outras, i.cst_ipi, i.incide_ipi, 8000.00, i.aliquota_ipi, 800.00, i.cst_pis,
       i.cst_cofins, i.registro_88, i.tipo_registro_54, i.tipo_registro_75, i.tipo_registro_88
  FROM telva_nfe.item_nota i
 WHERE i.id_item_nota = 20401;
