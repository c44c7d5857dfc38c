-- After bloco_c.sql: the same month for the companies of the state declarations (20 Santa
-- Catarina, DIME; 21 Bahia, DMA; 22 Pará, DIEF and PGVAT), so that each declaration is written
-- from a month of the volume's size. Company 1's invoices of the month and their items are
-- copied to each (invoice ids plus company * 100 000 000, items invoice * 100 + item), and
-- each company's demo settlement (300001 to 300003) gives the options of the month's row
-- (id 90000000 + company) and of its year's configuration. Run with psql:
--   psql -f erpdb/demo/volume/declaracoes.sql
\set ON_ERROR_STOP 1

BEGIN;
CREATE TEMPORARY TABLE volume_empresa ON COMMIT DROP AS
SELECT e.empresa, e.apuracao, CAST(e.empresa AS numeric) * 100000000 deslocamento,
       CAST(date_trunc('month', LOCALTIMESTAMP(0)) AS timestamp(0)) mes
  FROM (VALUES (20, 300001), (21, 300002), (22, 300003)) e (empresa, apuracao);

INSERT INTO telva_fis.configuracao_exercicio
SELECT r.*
  FROM telva_fis.configuracao_exercicio c
  JOIN volume_empresa v ON v.empresa = c.codigo_empresa
  CROSS JOIN LATERAL jsonb_populate_record(NULL::telva_fis.configuracao_exercicio,
          to_jsonb(c) || jsonb_build_object(
            'id_configuracao_exercicio', 90000000 + c.codigo_empresa,
            'data_inicio', date_trunc('year', v.mes),
            'data_final', date_trunc('year', v.mes) + INTERVAL '1 year - 1 day')) r
 WHERE c.data_inicio = (SELECT max(x.data_inicio) FROM telva_fis.configuracao_exercicio x
                         WHERE x.codigo_empresa = c.codigo_empresa)
   AND NOT EXISTS (SELECT 1 FROM telva_fis.configuracao_exercicio x
                    WHERE x.codigo_empresa = c.codigo_empresa AND v.mes BETWEEN x.data_inicio AND x.data_final);

INSERT INTO telva_fis.apuracao_icms
SELECT r.*
  FROM telva_fis.apuracao_icms a
  JOIN volume_empresa v ON v.apuracao = a.id_apuracao_icms
  CROSS JOIN LATERAL jsonb_populate_record(NULL::telva_fis.apuracao_icms,
          (to_jsonb(a) || jsonb_build_object(
            'id_apuracao_icms', 90000000 + v.empresa, 'tipo', 'P',
            'data_inicial', v.mes, 'data_final', v.mes + INTERVAL '1 month - 1 day',
            'ano', extract(year FROM v.mes), 'mes', extract(month FROM v.mes),
            'id_historico_icms', (SELECT min(h.id_historico_icms) FROM telva_fis.historico_icms h
                                   WHERE h.tipo = 'D' AND COALESCE(h.estorno, 0) = 0)))
          -- the copy starts open and never generated ("-" binds tighter than "||")
          - ARRAY['data_fechamento', 'usuario_fechamento', 'arquivo_dief',
                  'data_geracao_gia', 'data_geracao_sintegra', 'data_geracao_dma', 'data_geracao_dime',
                  'data_geracao_pgvat', 'data_geracao_dief', 'data_geracao_efd',
                  'usuario_geracao_gia', 'usuario_geracao_sintegra', 'usuario_geracao_dma',
                  'usuario_geracao_dime', 'usuario_geracao_pgvat', 'usuario_geracao_dief',
                  'usuario_geracao_efd']) r;

INSERT INTO telva_nfe.nota_fiscal
SELECT r.*
  FROM telva_nfe.nota_fiscal n
  CROSS JOIN volume_empresa v
  CROSS JOIN LATERAL jsonb_populate_record(NULL::telva_nfe.nota_fiscal,
          to_jsonb(n) || jsonb_build_object(
            'id_nota_fiscal', n.id_nota_fiscal + v.deslocamento,
            'sequencial_nota', n.sequencial_nota + v.deslocamento,
            'codigo_empresa', v.empresa)) r
 WHERE n.codigo_empresa = 1 AND n.id_nota_fiscal > 10000000 AND n.id_nota_fiscal < 100000000;

INSERT INTO telva_nfe.item_nota
SELECT r.*
  FROM telva_nfe.item_nota i
  CROSS JOIN volume_empresa v
  CROSS JOIN LATERAL jsonb_populate_record(NULL::telva_nfe.item_nota,
          to_jsonb(i) || jsonb_build_object(
            'id_item_nota', (i.id_nota_fiscal + v.deslocamento) * 100 + i.numero_item,
            'sequencial_item', (i.id_nota_fiscal + v.deslocamento) * 100 + i.numero_item,
            'id_nota_fiscal', i.id_nota_fiscal + v.deslocamento)) r
 WHERE i.id_nota_fiscal > 10000000 AND i.id_nota_fiscal < 100000000;
COMMIT;

ANALYZE telva_nfe.nota_fiscal;
ANALYZE telva_nfe.item_nota;
