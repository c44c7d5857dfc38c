-- The stock and production of the month of the volume generator (after bloco_c.sql), in the
-- shapes of the demo month, for blocks H and K: the generated materials registered as the demo's
-- are (the 1 500 sold as finished products, the other 500 as raw materials), two stock movements
-- of each before the month in the central warehouse, the cost of each product, and :ordens
-- production orders closed within the month, each making one product from two raw materials,
-- half of them on the own line, half by a third party; the settlement of the month (id
-- 90000001) then writes block K complete. Run with psql:
--   psql -v ordens=100 -f erpdb/demo/volume/blocos_h_k.sql
-- Ids from 10 000 001 on, apart from the demo's.
\set ON_ERROR_STOP 1

UPDATE telva_mat.material m
   SET tipo_material = CASE WHEN g <= 1500 THEN 'P' ELSE 'M' END,
       codigo_produto = CASE WHEN g <= 1500 THEN 'PV' || g END,
       unidade_medida = CASE WHEN g <= 1500 THEN 'CX' ELSE 'KG' END,
       codigo_familia = CASE WHEN g <= 1500 THEN 100002 ELSE 100001 END,
       codigo_tipo_item = CASE WHEN g <= 1500 THEN 100003 ELSE 100001 END,
       aplicacao_direta = 0, situacao = 'A',
       custo_mercado = CASE WHEN g > 1500 THEN round(CAST(1 + g % 40 AS numeric) / 8, 2) END
  FROM generate_series(1, 2000) g
 WHERE m.codigo_material = 10000000 + g;
UPDATE telva_ven.produto SET unidade_medida = 'CX' WHERE codigo_material BETWEEN 10000001 AND 10001500;

INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento, quantidade, custo_unitario)
SELECT 10000000 + g * 2 + s, 10000000 + g, 100001,
       date_trunc('month', LOCALTIMESTAMP(0)) - (20 - s * 10 + g % 7) * INTERVAL '1 day',
       CASE s WHEN 0 THEN CAST(100 + g % 900 AS numeric) ELSE -CAST(10 + g % 90 AS numeric) END,
       CASE s WHEN 0 THEN round(CAST(1 + g % 40 AS numeric) / 8, 2) END
  FROM generate_series(1, 2000) g CROSS JOIN generate_series(0, 1) s;

INSERT INTO telva_pcp.custo_produto (codigo_produto, data_custo, custo)
SELECT 'PV' || g, date_trunc('month', LOCALTIMESTAMP(0)) - INTERVAL '40 days', round(CAST(2 + g % 50 AS numeric) / 3, 4)
  FROM generate_series(1, 1500) g;

-- Odd orders on the own biscuit line, each with a batch of its product and two raw materials
-- withdrawn for it; even ones made by the third party (Cerealista Dourados), which returns the
-- product with the two raw materials it used on an entry note.
INSERT INTO telva_pcp.tabela_pcp
  (id_tabela_pcp, id_linha_producao, data_programacao, situacao, data_fechamento, operacao, producao_conjunta, origem)
SELECT 10000000 + o, CASE WHEN o % 2 = 1 THEN 100001 ELSE 100003 END,
       date_trunc('month', LOCALTIMESTAMP(0)) + (1 + o % 26) * INTERVAL '1 day', 'F',
       date_trunc('month', LOCALTIMESTAMP(0)) + (2 + o % 26) * INTERVAL '1 day' + INTERVAL '17 hours', 'P', 0,
       CASE WHEN o % 2 = 1 THEN 'M' ELSE 'B' END
  FROM generate_series(1, :ordens) o;

INSERT INTO telva_pcp.lote_entrada
  (id_lote_entrada, id_tabela_pcp, codigo_produto, especie_movimento, data_producao, peso, quantidade)
SELECT 10000000 + o, 10000000 + o, 'PV' || (1 + o % 1500), 'PRD',
       date_trunc('month', LOCALTIMESTAMP(0)) + (2 + o % 26) * INTERVAL '1 day',
       CAST(600 + o % 50 * 12 AS numeric), CAST(100 + o % 50 * 2 AS numeric)
  FROM generate_series(1, :ordens) o
 WHERE o % 2 = 1;
INSERT INTO telva_mat.requisicao (id_requisicao, id_tabela_pcp, codigo_produto, codigo_almoxarifado, data_atendimento)
SELECT 10000000 + o, 10000000 + o, 'PV' || (1 + o % 1500), 100001,
       date_trunc('month', LOCALTIMESTAMP(0)) + (1 + o % 26) * INTERVAL '1 day'
  FROM generate_series(1, :ordens) o
 WHERE o % 2 = 1;
INSERT INTO telva_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, quantidade)
SELECT 10000000 + o * 2 + k, 10000000 + o, 10001501 + (o * 2 + k) % 500, CAST(50 + (o + k) % 40 * 5 AS numeric)
  FROM generate_series(1, :ordens) o CROSS JOIN generate_series(0, 1) k
 WHERE o % 2 = 1;

INSERT INTO telva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_produto, quantidade_produzida)
SELECT 10000000 + o, 10000000 + o, 'PV' || (1 + o % 1500), CAST(200 + o % 50 * 4 AS numeric)
  FROM generate_series(1, :ordens) o
 WHERE o % 2 = 0;
INSERT INTO telva_pcp.tabela_pcp_ret_beneficiamento
  (id_ret_beneficiamento, id_tabela_pcp, sequencial_nota_entrada, tipo_retorno)
SELECT 10000000 + o, 10000000 + o, 10000000 + o, 'A'
  FROM generate_series(1, :ordens) o
 WHERE o % 2 = 0;
INSERT INTO telva_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, aplicacao_direta)
SELECT 10000000 + o * 2 + k, 10000000 + o, 10001501 + (o * 2 + k) % 500, CAST(20 + (o + k) % 30 * 3 AS numeric), 0
  FROM generate_series(1, :ordens) o CROSS JOIN generate_series(0, 1) k
 WHERE o % 2 = 0;

INSERT INTO telva_pcp.ficha_tecnica (codigo_produto)
SELECT DISTINCT 'PV' || (1 + o % 1500) FROM generate_series(1, :ordens) o;

UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 1, bloco_k_completo = 0 WHERE id_apuracao_icms = 90000001;

ANALYZE;
