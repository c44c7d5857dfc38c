-- The reclassifications of the demo month besides the gift baskets turned into staple baskets
-- (084_producao_bloco_k.sql), one of each kind (day n is date_trunc('month', LOCALTIMESTAMP) + n
-- days): gift baskets bought and taken into stock as their biscuits and pasta, steers of a cattle
-- settlement moved to the slaughter stock of their price batch, staple baskets shipped from
-- gift-basket batches, and biscuits reclassified as gift baskets by an order.

-- Gift baskets of an entry invoice of day 11, entered as 10 boxes of biscuits and 5 of pasta.
INSERT INTO telva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, serie, data_livro,
                                    situacao, data_entrada)
SELECT 109001, 1, 4521, 'NFE', '1', date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '11 days', 'A',
       date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '11 days';
INSERT INTO telva_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, aplicacao_direta) VALUES
  (109001, 109001, 603, 5.000, 0);
INSERT INTO telva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada, codigo_produto) VALUES
  (109001, 109001, '601'), (109002, 109001, '602');

-- Steers bought under a cattle settlement, kept in KG, moved on day 12 to the slaughter stock of
-- their price batch.
INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm, ex_ipi, codigo_genero, cest) VALUES
  (109001, '0102.29.90', NULL, '01', NULL);
INSERT INTO telva_mat.material
  (codigo_material, nome, tipo_material, codigo_produto, unidade_medida, codigo_familia, codigo_tipo_item,
   id_classificacao_fiscal, aplicacao_direta, situacao, data_criacao)
VALUES
  (109001, 'Bovino macho em pé', 'M', NULL, 'KG', 100001, 100001, 109001, 0, 'A', DATE '2023-08-01'),
  (109002, 'Bovino macho para abate', 'M', NULL, 'KG', 100001, 100001, 109001, 0, 'A', DATE '2023-08-01');

-- Staple baskets of an order item, shipped on day 13 from a batch of gift baskets.
INSERT INTO telva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (109001, 1, 'F');
INSERT INTO telva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto, quantidade) VALUES
  (109001, 109001, '801', 2.000);
INSERT INTO telva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, codigo_produto, peso) VALUES
  (109001, 109001, '603', 2.000);

-- The stock ledger of the three.
INSERT INTO telva_mat.conta_corrente_estoque
  (sequencial_conta_corrente, codigo_material, codigo_almoxarifado, codigo_produto, operacao, quantidade, data_saldo,
   id_item_entrada_composto, sequencial_item_pedido, id_acerto, id_lote_abate_preco)
SELECT c.id, c.material, 100001, c.produto, c.operacao, c.quantidade,
       date_trunc('month', LOCALTIMESTAMP(0)) + c.dia * INTERVAL '1 day' + INTERVAL '9 hours',
       c.composto, c.item_pedido, c.acerto, c.lote
  FROM (VALUES
    (109001, 601, '601', 'E', 10.000, 11, 109001, NULL, NULL, NULL),
    (109002, 602, '602', 'E', 5.000, 11, 109002, NULL, NULL, NULL),
    (109003, 109001, NULL, 'S', 4860.000, 12, NULL, NULL, 109001, 109001),
    (109004, 109002, NULL, 'E', 4860.000, 12, NULL, NULL, 109001, 109001),
    (109005, 801, '801', 'E', 2.000, 13, NULL, 109001, NULL, NULL))
    AS c(id, material, produto, operacao, quantidade, dia, composto, item_pedido, acerto, lote);

-- Biscuits reclassified as gift baskets by an order of day 12 on the biscuit line.
INSERT INTO telva_pcp.tabela_pcp
  (id_tabela_pcp, id_linha_producao, data_programacao, situacao, data_fechamento, operacao, producao_conjunta, origem)
SELECT 109001, 100001, date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '12 days', 'F',
       date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '12 days' + INTERVAL '15 hours', 'C', 0, 'M';
INSERT INTO telva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_produto) VALUES (109001, 109001, '601');
INSERT INTO telva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_produto, quantidade_produzida) VALUES
  (109001, 109001, '603', 3.000);
INSERT INTO telva_pcp.lote_entrada
  (id_lote_entrada, id_tabela_pcp, codigo_produto, especie_movimento, data_producao, peso, quantidade)
SELECT 109001, 109001, '603', 'REC', date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '12 days', 3.000, 3.000;
