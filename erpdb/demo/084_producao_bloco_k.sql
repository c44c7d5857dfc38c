-- The production of the demo month for block K (day n is date_trunc('month', LOCALTIMESTAMP) + n
-- days, n <= 14): biscuits made on the own line from flour and packaging, pasta reprocessed, a
-- joint production of biscuits and gift baskets, pasta made by a third party from flour the
-- company sent, a joint third-party production, and gift baskets turned into staple baskets.
-- Every order is closed within the month. The stock at the month's end is that of
-- 051_estoque_inventario.sql.

UPDATE telva_mat.familia SET ordem_custo = 10 WHERE codigo_familia = 100001;
UPDATE telva_mat.familia SET ordem_custo = 20 WHERE codigo_familia = 100002;

INSERT INTO telva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, dias_producao, tipo_processo) VALUES
  (100001, 1, 'Linha de biscoitos', 1, 'P'),
  (100002, 1, 'Linha de massas', 1, 'P'),
  (100003, 1, 'Industrialização em Cerealista Dourados', 2, 'B');

INSERT INTO telva_pcp.tabela_pcp
  (id_tabela_pcp, id_linha_producao, data_programacao, situacao, data_fechamento, operacao, producao_conjunta, origem)
SELECT o.id, o.linha, date_trunc('month', LOCALTIMESTAMP(0)) + o.programada * INTERVAL '1 day', 'F',
       date_trunc('month', LOCALTIMESTAMP(0)) + o.fechada * INTERVAL '1 day' + INTERVAL '17 hours', o.operacao,
       o.conjunta, o.origem
  FROM (VALUES
    (100001, 100001, 2, 3, 'P', 0, 'M'),   -- biscuits
    (100002, 100002, 4, 5, 'R', 0, 'M'),   -- pasta reprocessed
    (100003, 100001, 6, 7, 'P', 1, 'M'),   -- biscuits and gift baskets together
    (100004, 100003, 6, 8, 'P', 0, 'B'),   -- pasta made by the third party
    (100005, 100003, 7, 9, 'P', 1, 'B'))   -- biscuits and gift baskets made by the third party
    AS o(id, linha, programada, fechada, operacao, conjunta, origem);

INSERT INTO telva_pcp.lote_entrada
  (id_lote_entrada, id_tabela_pcp, codigo_produto, especie_movimento, data_producao, peso, quantidade)
SELECT l.id, l.ordem, l.produto, l.especie, date_trunc('month', LOCALTIMESTAMP(0)) + l.dia * INTERVAL '1 day',
       l.peso, l.quantidade
  FROM (VALUES
    (100001, 100001, '601', 'PRD', 3, 7200.000, 1200.000),
    (100002, 100002, '602', 'REP', 5, 500.000, 100.000),
    (100003, 100003, '601', 'PRD', 7, 1800.000, 300.000),
    (100004, 100003, '603', 'PRD', 7, 250.000, 50.000))
    AS l(id, ordem, produto, especie, dia, peso, quantidade);

INSERT INTO telva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_produto, quantidade_produzida) VALUES
  (100001, 100004, '602', 500.000),
  (100002, 100005, '601', 100.000),
  (100003, 100005, '603', 20.000);

-- The inputs withdrawn from the central warehouse for each order.
INSERT INTO telva_mat.requisicao (id_requisicao, id_tabela_pcp, codigo_produto, codigo_almoxarifado, data_atendimento)
SELECT r.id, r.ordem, r.produto, 100001, date_trunc('month', LOCALTIMESTAMP(0)) + r.dia * INTERVAL '1 day'
  FROM (VALUES (100001, 100001, '601', 2), (100002, 100002, '602', 4), (100003, 100003, '601', 6))
    AS r(id, ordem, produto, dia);
INSERT INTO telva_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, quantidade) VALUES
  (100001, 100001, 501, 600.000),
  (100002, 100001, 502, 1200.000),
  (100003, 100002, 501, 20.000),
  (100004, 100003, 501, 200.000),
  (100005, 100003, 502, 350.000);
INSERT INTO telva_pcp.ficha_tecnica (codigo_produto) VALUES ('601'), ('602');

-- What the third party returned with the processed goods: the flour and packaging it used.
INSERT INTO telva_pcp.tabela_pcp_ret_beneficiamento
  (id_ret_beneficiamento, id_tabela_pcp, sequencial_nota_entrada, tipo_retorno) VALUES
  (100001, 100004, 100001, 'A'),
  (100002, 100005, 100002, 'A');
INSERT INTO telva_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, aplicacao_direta) VALUES
  (100001, 100001, 501, 250.000, 0),
  (100002, 100002, 501, 60.000, 0),
  (100003, 100002, 502, 120.000, 0);

-- Ten gift baskets taken apart into staple baskets.
INSERT INTO telva_pcp.transformacao_produto
  (id_transformacao, codigo_empresa, produto_origem, produto_destino, data_fechamento, peso)
SELECT 100001, 1, '603', '801', date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '10 days', 10.000;
