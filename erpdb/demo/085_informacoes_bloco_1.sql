-- What block 1 of the demo month shows (day n is date_trunc('month', LOCALTIMESTAMP) + n days):
--   an export to the United States (invoice shipped on day 11, cleared on day 12) of pasta made by
--   the company and of soybean bought for export from Cerealista Dourados (E6);
--   corn delivered by a farmer of Dourados (E7), whose category has a DIPAM code (register 1400);
--   card sales of the factory store's NFC-e coupons, one of them through a marketplace (1601);
--   two sample shipments issued in contingency (FS), the second cancelled (1700, 1710).
-- None of these documents carries ICMS or IPI: the settlement of the month is as before. The
-- United States (country 2496) come from 055_documentos_bloco_c.sql.


INSERT INTO telva_ven.entidade
  (id_entidade, codigo_entidade, nome, nome_fantasia, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep, id_cidade,
   id_pais, endereco, numero, bairro, fone, e_mail, situacao)
VALUES
  (33, 33, 'José Alves da Silva', NULL, 'F', '11144477735', NULL, 'MS', '79800000', 2, 1058, 'Rua Marcelino Pires',
   '820', 'Centro', NULL, NULL, 'A'),
  (40, 40, 'Pantanal Pagamentos S/A', 'Pantanal Pagamentos', 'J', '10203040000194', NULL, 'MS', '79002000', 1, 1058,
   'Rua 14 de Julho', '500', 'Centro', NULL, NULL, 'A'),
  (41, 41, 'Mercado Cerrado Intermediação Ltda', 'Mercado Cerrado', 'J', '20304050000170', NULL, 'GO', '74003010', 5,
   1058, 'Avenida Goiás', '300', 'Setor Central', NULL, NULL, 'A'),
  (42, 42, 'Great Plains Foods Inc', 'Great Plains Foods', 'J', NULL, NULL, 'EX', NULL, NULL, 2496, 'Main Street',
   '100', 'Downtown', NULL, NULL, 'A');

INSERT INTO telva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal) VALUES
  (900001, 'Compra de produtor rural', 1);
INSERT INTO telva_fis.parametro_dipam (codigo_empresa, tipo, categoria, codigo_ipm) VALUES (1, 'E', 900001, 'MS1001');

INSERT INTO telva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (900001, 1, 'F'), (900002, 1, 'F');
INSERT INTO telva_ven.ordem_venda (id_ordem_venda, pais_destino) VALUES (900001, 2496);
INSERT INTO telva_ven.invoice
  (id_invoice, id_ordem_venda, codigo_empresa_faturamento, numero_declaracao_exp, tipo_declaracao_exp,
   data_declaracao_exp, numero_bl, data_bl, data_averbacao_sd)
SELECT 900001, 900001, 1, '26BR0001234567', 1, m + INTERVAL '9 days', 'PNG0000123', m + INTERVAL '11 days',
       m + INTERVAL '12 days'
  FROM (SELECT date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0) AS m) x;
INSERT INTO telva_ven.container (id_container, id_invoice, sequencial_pedido, situacao, exportacao_indireta,
                                 codigo_fornecedor_ind) VALUES
  (900001, 900001, 900001, 'F', 0, NULL),
  (900002, 900001, 900002, 'F', 1, 32);

INSERT INTO telva_nfe.param_nfe_contingencia (id_param_nfe_contingencia, numero_autorizacao) VALUES (900001, '0');

-- The documents: S10 and S11 the export, E6 the soybean bought for it, E7 the farmer's corn,
-- S12 and S13 the contingency shipments.
INSERT INTO telva_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, sequencial_pedido, modelo, serie,
   documento, chave_acesso, data_emissao, data_saida_entrada, id_entidade, uf, situacao, situacao_nfe, categoria,
   origem, consumidor_final, forma_pagamento, modalidade_frete, valor_total, total_produtos, data_autorizacao,
   codigo_forma_emissao, id_param_nfe_contingencia)
SELECT d.id, 1, d.tipo, d.emitente, d.id, d.pedido, '55', '1', d.documento,
       pg_temp.chave_documento(50, x.m + d.dia * INTERVAL '1 day',
                               CASE d.emitente WHEN 0 THEN '12345678000195' ELSE '99000111000165' END, '55', '1',
                               d.documento, CASE WHEN d.forma = 2 THEN 2 ELSE 1 END, d.id),
       x.m + d.dia * INTERVAL '1 day', x.m + d.dia * INTERVAL '1 day', d.entidade, d.uf, 'P', d.situacao_nfe,
       d.categoria, d.origem, 0, 1, 0, d.total, d.total, x.m + d.dia * INTERVAL '1 day', d.forma, d.parametro
  FROM (VALUES
    (210, 1, 0, 900001, 1010, 9, 42, 'EX', 'A', 1, 'NF', 2500.00, 1, NULL),
    (211, 1, 0, 900002, 1011, 10, 42, 'EX', 'A', 1, 'NF', 21000.00, 1, NULL),
    (106, 0, 1, NULL, 4601, 8, 32, 'MS', 'A', 1, 'NF', 20000.00, 1, NULL),
    (107, 0, 0, NULL, 4701, 5, 33, 'MS', 'A', 900001, 'FE', 6000.00, 1, NULL),
    (212, 1, 0, NULL, 1012, 13, 24, 'MS', 'A', 1, 'NF', 50.00, 2, 900001),
    (213, 1, 0, NULL, 1013, 13, 24, 'MS', 'C', 1, 'NF', 50.00, 2, 900001))
    AS d(id, tipo, emitente, pedido, documento, dia, entidade, uf, situacao_nfe, categoria, origem, total, forma,
         parametro)
  CROSS JOIN (SELECT date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0) AS m) x;

INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material, codigo_produto, descricao, ncm,
   unidade_medida, quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, base_calculo_icms,
   aliquota_icms, valor_icms, valor_icms_isentas, valor_icms_outras, cst_ipi, incide_ipi, base_calculo_ipi,
   aliquota_ipi, valor_ipi, cst_pis, cst_cofins)
SELECT i.nota * 100 + 1, i.nota, 1, i.nota * 100 + 1, i.material, i.material::varchar, i.descricao, i.ncm, i.unidade,
       i.quantidade, i.total / i.quantidade, i.total, i.total, i.cfop, i.cst, 0, 0, 0, i.isentas, i.outras, i.cst_ipi,
       0, 0, 0, 0, i.cst_pis, i.cst_pis
  FROM (VALUES
    (210, 602, 'Macarrão espaguete cx 20', '19021900', 'CX', 500, 2500.00, '7101', '041', 2500.00, 0, '55', '08'),
    (211, 701, 'Soja em grão', '12019000', 'TON', 10, 21000.00, '7102', '041', 21000.00, 0, '55', '08'),
    (106, 701, 'Soja em grão', '12019000', 'TON', 10, 20000.00, '1501', '041', 20000.00, 0, '03', '70'),
    (107, 503, 'Milho em grão', '10059010', 'KG', 12000, 6000.00, '1101', '051', 0, 6000.00, '03', '70'),
    (212, 601, 'Biscoito recheado cx 24', '19053100', 'CX', 10, 50.00, '5911', '041', 50.00, 0, '53', '08'),
    (213, 601, 'Biscoito recheado cx 24', '19053100', 'CX', 10, 50.00, '5911', '041', 50.00, 0, '53', '08'))
    AS i(nota, material, descricao, ncm, unidade, quantidade, total, cfop, cst, isentas, outras, cst_ipi, cst_pis);

INSERT INTO telva_ven.container_export_indireta (id_container, id_nota_fiscal) VALUES (900002, 106);

-- The factory store's NFC-e coupons of the month and their receipts.
UPDATE telva_fis.empresa SET gerar_registro_1601 = 1 WHERE codigo_empresa = 1;
INSERT INTO telva_pdv.cupom (id_cupom, codigo_empresa, data_emissao, situacao, tipo_emissao_nfce, cnpj_intermediador)
SELECT c.id, 1, date_trunc('month', LOCALTIMESTAMP(0)) + c.dia * INTERVAL '1 day' + INTERVAL '10 hours', 'A', 1,
       c.intermediador
  FROM (VALUES (900001, 6, NULL), (900002, 7, '20304050000170'), (900003, 8, NULL)) AS c(id, dia, intermediador);
INSERT INTO telva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, valor, taxa_cartao, id_entidade_operadora)
VALUES
  (900001, 900001, 150.00, 2.5, 40),
  (900002, 900001, 30.00, NULL, NULL),
  (900003, 900002, 89.90, 3.0, 40),
  (900004, 900003, 45.50, 2.5, 40);
