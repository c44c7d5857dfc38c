-- The stock of the demo company for block H: its own warehouse and the packaging kept at the
-- supplier Embalagens do Cerrado (own stock held by a third party), with movements before the
-- month, so the inventory at the month's end counts them, and the product costs that value
-- the finished goods ("Custo do Produto").
INSERT INTO telva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros, id_entidade_relacionada)
VALUES
  (100001, 1, 'Almoxarifado central', 0, NULL),
  (100002, 1, 'Embalagens em poder de Embalagens do Cerrado', 1, 31);

INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento, quantidade, custo_unitario)
SELECT e.id, e.material, e.almoxarifado, date_trunc('month', LOCALTIMESTAMP(0)) - e.dias * INTERVAL '1 day',
       e.quantidade, e.custo
  FROM (VALUES
    (100001, 501, 100001, 20, 3000.0, 2.00),
    (100002, 501, 100001, 10, 1000.0, 2.40),
    (100003, 501, 100001, 5, -1500.0, NULL),
    (100004, 502, 100002, 15, 8000.0, 0.50),
    (100005, 601, 100001, 8, 350.0, NULL),
    (100006, 602, 100001, 8, 420.0, NULL),
    (100007, 100001, 100001, 30, 12.0, NULL),
    (100008, 504, 100001, 30, 40.0, 5.00))
    AS e(id, material, almoxarifado, dias, quantidade, custo);

INSERT INTO telva_pcp.custo_produto (codigo_produto, data_custo, custo) VALUES
  ('601', date_trunc('month', LOCALTIMESTAMP(0)) - INTERVAL '40 days', 4.1234),
  ('602', date_trunc('month', LOCALTIMESTAMP(0)) - INTERVAL '40 days', 3.875);

SELECT setval('telva_fis.sq_inventario_efd', CAST(GREATEST(100000, (SELECT COALESCE(max(id_inventario_efd), 0) FROM telva_fis.inventario_efd)) AS bigint));
