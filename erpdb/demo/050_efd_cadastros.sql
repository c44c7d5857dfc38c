-- What block 0 of the demo company's EFD file lists beyond its documents: units, item types,
-- families and NCM classes, the materials and products of the month's items with a unit
-- conversion and a former description, the operation natures, the company's registrations as
-- tax substitute in SP and PR (its ST sales), accounts, and a CIAP good with its cost centre.
-- The material and product codes are those the month's items name (040_notas_mes.sql); new
-- rows take ids from 100000.

INSERT INTO telva_mat.unidade_medida (unidade_medida, descricao) VALUES
  ('KG', 'Quilograma'), ('UN', 'Unidade'), ('CX', 'Caixa'), ('TON', 'Tonelada'), ('PC', 'Peça'),
  ('KWH', 'Quilowatt-hora');

INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES
  (100001, 'Matéria-prima', '01'), (100002, 'Embalagem', '02'), (100003, 'Produto acabado', '04'),
  (100004, 'Material de uso e consumo', '07');

INSERT INTO telva_mat.familia (codigo_familia, descricao, imprime_inventario) VALUES
  (100001, 'Matérias-primas e embalagens', 1), (100002, 'Produtos acabados', 1), (100003, 'Uso e consumo', 0);

INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm, ex_ipi, codigo_genero, cest) VALUES
  (100001, '1101.00.10', NULL, '11', NULL),
  (100002, '3923.21.90', NULL, '39', NULL),
  (100003, '1005.90.10', NULL, '10', NULL),
  (100004, '3402.20.00', NULL, '34', NULL),
  (100005, '1905.31.00', NULL, '19', '17.053.00'),
  (100006, '1902.19.00', NULL, '19', '17.049.00'),
  (100007, '1905.90.90', NULL, '19', NULL),
  (100008, '1201.90.00', NULL, '12', NULL);

-- Materials bought (M), and the materials of the products sold (P). 701, soy, is kept in KG and
-- sold in tonnes: 0220 converts. Material 100001 (spare parts) has no NCM: 0200 leaves it
-- blank and the inconsistency report lists it.
INSERT INTO telva_mat.material
  (codigo_material, nome, tipo_material, codigo_produto, unidade_medida, codigo_familia, codigo_tipo_item,
   id_classificacao_fiscal, codigo_barra, padrao_codigo_barra, aplicacao_direta, situacao, custo_mercado,
   aliquota_icms_interna, data_criacao)
VALUES
  (501, 'Farinha de trigo tipo 1', 'M', NULL, 'KG', 100001, 100001, 100001, NULL, NULL, 0, 'A', 2.10, 17, DATE '2020-03-02'),
  (502, 'Embalagem plástica 500 g', 'M', NULL, 'UN', 100001, 100002, 100002, NULL, NULL, 0, 'A', 0.55, 17, DATE '2020-03-02'),
  (503, 'Milho em grão', 'M', NULL, 'KG', 100001, 100001, 100003, NULL, NULL, 0, 'A', 0.50, 17, DATE '2020-03-02'),
  (504, 'Material de limpeza', 'M', NULL, 'UN', 100003, 100004, 100004, NULL, NULL, 1, 'A', 5.00, NULL, DATE '2021-06-01'),
  (601, 'Biscoito recheado', 'P', '601', 'CX', 100002, 100003, 100005, '7891234560017', NULL, 0, 'A', NULL, 17, DATE '2020-05-04'),
  (602, 'Macarrão espaguete', 'P', '602', 'CX', 100002, 100003, 100006, '7891234560024', NULL, 0, 'A', NULL, 17, DATE '2020-05-04'),
  (603, 'Cesta de produtos Pantanal', 'P', '603', 'UN', 100002, 100003, 100007, NULL, 'UI', 0, 'A', NULL, 17, DATE '2022-11-10'),
  (701, 'Soja em grão', 'P', '701', 'KG', 100002, 100003, 100008, NULL, NULL, 0, 'A', NULL, NULL, DATE '2019-01-15'),
  (801, 'Cesta básica', 'P', '801', 'UN', 100002, 100003, 100007, NULL, NULL, 0, 'A', NULL, 17, DATE '2022-11-10'),
  (100001, 'Peças de reposição da linha de massas', 'M', NULL, 'PC', 100001, 100001, NULL, NULL, NULL, 0, 'A', 35.00, NULL, DATE '2023-02-01');

INSERT INTO telva_ven.produto
  (codigo_produto, descricao, codigo_material, unidade_medida, id_classificacao_fiscal, codigo_barra, data_criacao)
VALUES
  ('601', 'Biscoito recheado cx 24', 601, 'CX', 100005, '7891234560017', DATE '2020-05-04'),
  ('602', 'Macarrão espaguete cx 20', 602, 'CX', 100006, '7891234560024', DATE '2020-05-04'),
  ('603', 'Cesta de produtos Pantanal', 603, 'UN', 100007, NULL, DATE '2022-11-10'),
  ('701', 'Soja em grão', 701, 'KG', 100008, NULL, DATE '2019-01-15'),
  ('801', 'Cesta básica', 801, 'UN', 100007, NULL, DATE '2022-11-10');

INSERT INTO telva_mat.conversao_unidade (codigo_material, unidade_medida, fator) VALUES
  (701, 'TON', 1000), (601, 'UN', 0.041667);

-- The biscuit's description changed on day 2 of the month (and first on its creation's year).
INSERT INTO telva.parametro_log (id_parametro_log, tabela, campo, chave, valor_anterior, valor_novo, data) VALUES
  (100001, 'PRODUTO', 'DESCRICAO', '601', 'Biscoito recheado', 'Biscoito recheado caixa 24', DATE '2021-08-10'),
  (100002, 'PRODUTO', 'DESCRICAO', '601', 'Biscoito recheado caixa 24', 'Biscoito recheado cx 24',
   date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '2 days');

-- A nature for every CFOP the demo documents name (0400 lists those of the file's items); the
-- Pará company's own come from 070_declaracoes_estaduais.sql.
INSERT INTO telva_mat.natureza_operacao (cfop, descricao) VALUES
  ('1101', 'Compra para industrialização'),
  ('1102', 'Compra para comercialização'),
  ('1253', 'Compra de energia elétrica por estabelecimento industrial'),
  ('1303', 'Aquisição de serviço de comunicação por estabelecimento industrial'),
  ('1352', 'Aquisição de serviço de transporte por estabelecimento industrial'),
  ('1501', 'Entrada de mercadoria recebida com fim específico de exportação'),
  ('1551', 'Compra de bem para o ativo imobilizado'),
  ('2101', 'Compra para industrialização'),
  ('2410', 'Devolução de venda de produção do estabelecimento em operação com produto sujeito a ST'),
  ('2551', 'Compra de bem para o ativo imobilizado'),
  ('2556', 'Compra de material para uso ou consumo'),
  ('3101', 'Compra para industrialização'),
  ('5101', 'Venda de produção do estabelecimento'),
  ('5102', 'Venda de mercadoria adquirida ou recebida de terceiros'),
  ('5353', 'Prestação de serviço de transporte a estabelecimento comercial'),
  ('5405', 'Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita a ST, '
           'como contribuinte substituído'),
  ('5910', 'Remessa em bonificação, doação ou brinde'),
  ('5911', 'Remessa de amostra grátis'),
  ('5927', 'Lançamento a título de baixa de estoque por perda, roubo ou deterioração'),
  ('5929', 'Lançamento de documento fiscal relativo a operação também registrada em ECF'),
  ('5933', 'Prestação de serviço tributado pelo ISSQN'),
  ('6101', 'Venda de produção do estabelecimento'),
  ('6108', 'Venda de mercadoria a não contribuinte'),
  ('6109', 'Venda de produção do estabelecimento destinada à Zona Franca de Manaus ou Áreas de Livre Comércio'),
  ('6352', 'Prestação de serviço de transporte a estabelecimento industrial'),
  ('6401', 'Venda de produção do estabelecimento em operação com produto sujeito a ST'),
  ('7101', 'Venda de produção do estabelecimento'),
  ('7102', 'Venda de mercadoria adquirida ou recebida de terceiros');

-- The company's registrations as tax substitute where it sells with ST.
INSERT INTO telva_fis.substituto_tributario (codigo_empresa, uf, inscricao_estadual) VALUES
  (1, 'SP', '110.042.490.114'), (1, 'PR', '1234567850');

-- Accounts: the inventory's stock account and the acquisition account of machines.
INSERT INTO telva_fis.conta_contabil
  (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao, tipo, grupo_contas, nivel, ativa, data_criacao)
VALUES
  (100001, 1, '1130', '1.1.3', 'Estoques', 'S', '01', 3, 1, DATE '2019-01-02'),
  (100002, 1, '1131', '1.1.3.01', 'Estoque de mercadorias e produtos', 'A', '01', 4, 1, DATE '2019-01-02'),
  (100003, 1, '1231', '1.2.3.01', 'Máquinas e equipamentos', 'A', '01', 4, 1, DATE '2019-01-02');

-- A CIAP good (a packing machine bought from Insumos Paulista) with its cost centre and the
-- month's instalment; block 0 lists it with 0300/0305/0500/0600 once block G reports the CIAP.
INSERT INTO telva_ger.objeto_custo (id_objeto_custo, codigo, descricao, ativo, data_criacao) VALUES
  (100001, 'CC-EMB', 'Linha de embalagem', 1, DATE '2022-01-03');
INSERT INTO telva_fis.categoria_bem (id_categoria_bem, descricao, codigo_conta_aquisicao) VALUES
  (100001, 'Máquinas industriais', 100003);
INSERT INTO telva_fis.bem
  (id_bem, codigo_empresa, codigo_bem, descricao, id_categoria_bem, id_objeto_custo, localizacao, vida_util,
   id_entidade_fornecedor)
VALUES
  (100001, 1, 'MAQ-0001', 'Empacotadora automática', 100001, 100001, 'Embalagem da linha de biscoitos', 10, 30);
INSERT INTO telva_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, data_movimento, valor_icms) VALUES
  (100001, 100001, date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '1 day', 125.00);
