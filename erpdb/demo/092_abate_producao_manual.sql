-- The demo month's slaughter and hand-booked production for block K (day n is
-- date_trunc('month', LOCALTIMESTAMP) + n days): four steers slaughtered on the slaughter line
-- on day 8, whose carcasses the day's order produced, and breadcrumbs whose production the
-- pasta line books by hand through the product stock ledger on day 11. The steers are the raw
-- material of the carcass group, so the carcasses consumed their heads as offal.

INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm, ex_ipi, codigo_genero, cest) VALUES
  (920001, '0201.10.00', NULL, '02', NULL),
  (920002, '0102.29.90', NULL, '01', NULL);

INSERT INTO telva_mat.material
  (codigo_material, nome, tipo_material, codigo_produto, unidade_medida, codigo_familia, codigo_tipo_item,
   id_classificacao_fiscal, aplicacao_direta, situacao, aliquota_icms_interna, data_criacao)
VALUES
  (92001, 'Carcaça bovina', 'P', '92001', 'KG', 100002, 100003, 920001, 0, 'A', 12, DATE '2023-03-01'),
  (92002, 'Boi vivo', 'P', '92002', 'UN', 100001, 100001, 920002, 0, 'A', 12, DATE '2023-03-01'),
  (92003, 'Farinha de rosca', 'P', '92003', 'KG', 100002, 100003, 100007, 0, 'A', 17, DATE '2023-03-01');

INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, id_classificacao_fiscal,
                               movimentacao_producao, data_criacao) VALUES
  ('92001', 'Carcaça bovina', 92001, 'KG', 920001, NULL, DATE '2023-03-01'),
  ('92002', 'Boi vivo', 92002, 'UN', 920002, NULL, DATE '2023-03-01'),
  ('92003', 'Farinha de rosca kg', 92003, 'KG', 100007, 'M', DATE '2023-03-01');

-- The steer is the raw material of the carcass group.
INSERT INTO telva_pcp.grupo (id_grupo, descricao, apuracao_rendimento) VALUES (920001, 'Abate bovino', 'P');
INSERT INTO telva_pcp.grupo_materia_prima (codigo_produto, id_grupo) VALUES ('92001', 920001), ('92002', 920001);
INSERT INTO telva_pec.especie_gado (id_especie_gado, descricao, codigo_produto, codigo_material_recebimento)
VALUES (920001, 'Bovino', '92001', 92002);

INSERT INTO telva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, dias_producao, tipo_processo)
VALUES (920001, 1, 'Linha de abate', 1, 'P');

INSERT INTO telva_pcp.tabela_pcp
  (id_tabela_pcp, id_linha_producao, data_programacao, situacao, data_fechamento, operacao, producao_conjunta, origem)
SELECT o.id, o.linha, date_trunc('month', LOCALTIMESTAMP(0)) + o.programada * INTERVAL '1 day', 'F',
       date_trunc('month', LOCALTIMESTAMP(0)) + o.fechada * INTERVAL '1 day' + INTERVAL '17 hours', 'P', 0, 'M'
  FROM (VALUES
    (920001, 920001, 8, 9),     -- the day's slaughter
    (920002, 100002, 10, 11))   -- breadcrumbs on the pasta line
    AS o(id, linha, programada, fechada);

INSERT INTO telva_pec.lote_abate (id_lote_abate, id_linha_producao, data, data_encerramento, usuario_encerramento)
SELECT 920001, 920001, date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '8 days',
       date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '8 days 18 hours', 'DEMO';
INSERT INTO telva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, peso1, peso2) VALUES
  (920001, 920001, 920001, 128.500, 131.000),
  (920002, 920001, 920001, 122.000, 120.500),
  (920003, 920001, 920001, 135.000, 133.500),
  (920004, 920001, 920001, 118.000, 119.000);

INSERT INTO telva_ven.conta_corrente_produto
  (sequencial_conta_corrente, codigo_produto, data_saldo, quantidade, quantidade2)
SELECT 920001, '92003', date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '11 days', 350.000, 35.000;
INSERT INTO telva_pcp.item_tabela_pcp
  (id_item_tabela_pcp, id_tabela_pcp, codigo_produto, quantidade_produzida, sequencial_conta_corrente)
VALUES (920001, 920002, '92003', 350.000, 920001);
