-- The CIAP of the demo month (block G, and 0300/0305/0500/0600 of block 0): the packing machine
-- of 050_efd_cadastros.sql, bought from Insumos Paulista 14 months ago (ICMS 6.000,00 in 48
-- instalments of 125,00; the month's is the 15th), and a utility van bought 30 months ago
-- (ICMS 2.400,00, instalments of 50,00) that is sold on day 20 of the month.
-- Expected block G: G125 'SI' 015 125,00 for the machine; 'SI' 031 50,00, 'BA' and 'OT' (on
-- day 20) for the van; a G130 with its G140 under each 'SI' and 'OT'; G110 with SALDO_IN_ICMS
-- 8.400,00 and SOM_PARC 175,00.

INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES
  (100005, 'Ativo imobilizado', '08');
INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm, ex_ipi, codigo_genero, cest) VALUES
  (100009, '8422.40.90', NULL, '84', NULL),
  (100010, '8704.21.10', NULL, '87', NULL);
INSERT INTO telva_mat.material
  (codigo_material, nome, tipo_material, codigo_produto, unidade_medida, codigo_familia, codigo_tipo_item,
   id_classificacao_fiscal, aplicacao_direta, situacao, data_criacao)
VALUES
  (100010, 'Empacotadora automática', 'M', NULL, 'UN', NULL, 100005, 100009, 0, 'A', DATE '2022-01-03'),
  (100011, 'Veículo utilitário de entregas', 'M', NULL, 'UN', NULL, 100005, 100010, 0, 'A', DATE '2022-01-03');

-- The two acquisitions (entries of earlier months, outside every settlement of the demo).
INSERT INTO telva_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, modelo, serie, documento,
   chave_acesso, data_emissao, data_saida_entrada, id_entidade, uf, situacao, situacao_nfe, categoria,
   consumidor_final, forma_pagamento, modalidade_frete, valor_total, total_produtos, data_autorizacao)
SELECT d.id, 1, 0, 1, d.id, '55', '1', d.documento, pg_temp.chave(35, d.data, (SELECT e.cpf_cnpj FROM telva_ven.entidade e WHERE e.id_entidade = 30), d.documento), d.data, d.data + INTERVAL '2 days',
       30, 'SP', 'P', 'A', 1, 0, 1, 0, d.total, d.total, d.data
  FROM (VALUES (150, 4391, date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0) - INTERVAL '14 months' + INTERVAL '4 days', 50000.00),
               (151, 3822, date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0) - INTERVAL '30 months' + INTERVAL '9 days', 20000.00))
       AS d(id, documento, data, total);
INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material, descricao, ncm, unidade_medida,
   quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, base_calculo_icms, aliquota_icms,
   valor_icms, cst_ipi, cst_pis, cst_cofins)
VALUES
  (15001, 150, 1, 15001, 100010, 'Empacotadora automática', '84224090', 'UN', 1, 50000.00, 50000.00, 50000.00,
   '2551', '000', 50000.00, 12, 6000.00, '49', '50', '50'),
  (15101, 151, 1, 15101, 100011, 'Veículo utilitário de entregas', '87042110', 'UN', 1, 20000.00, 20000.00,
   20000.00, '2551', '000', 20000.00, 12, 2400.00, '49', '50', '50');

UPDATE telva_fis.bem
   SET data_aquisicao = date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0) - INTERVAL '14 months' + INTERVAL '6 days',
       valor_original_ciap = 6000.00, valor_base_ciap = 50000.00, sequencial_item_entrada = 15001
 WHERE id_bem = 100001;
UPDATE telva_fis.conta_corrente_ciap SET numero_parcela = 15, ativo = 1 WHERE id_conta_corrente_ciap = 100001;

INSERT INTO telva_fis.bem
  (id_bem, codigo_empresa, codigo_bem, descricao, id_categoria_bem, id_objeto_custo, localizacao, vida_util,
   id_entidade_fornecedor, data_baixa, data_aquisicao, valor_original_ciap, valor_base_ciap, sequencial_item_entrada)
VALUES
  (100002, 1, 'VEI-0001', 'Veículo utilitário de entregas', 100001, 100001, 'Distribuição', 5, 30,
   date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0) + INTERVAL '19 days',
   date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0) - INTERVAL '30 months' + INTERVAL '11 days',
   2400.00, 20000.00, 15101);
INSERT INTO telva_fis.conta_corrente_ciap
  (id_conta_corrente_ciap, id_bem, data_movimento, valor_icms, numero_parcela, ativo)
VALUES
  (100002, 100002, date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '1 day', 50.00, 31, 1);
