-- The rows of the engine's benchmark: 100 000 parents with 10 children each, made once per
-- database (run-bench recreates erp_bench for every run).
CREATE SCHEMA IF NOT EXISTS bench_efd;
DROP TABLE IF EXISTS bench_efd.filho, bench_efd.pai;
CREATE TABLE bench_efd.pai (id integer PRIMARY KEY, numero varchar(9), emissao timestamp(0), nome varchar(60));
CREATE TABLE bench_efd.filho (id_pai integer NOT NULL, item integer NOT NULL, cod_item varchar(20),
                              descricao varchar(80), quantidade numeric(15,5), valor numeric(15,2),
                              PRIMARY KEY (id_pai, item));
INSERT INTO bench_efd.pai
SELECT g, to_char(g, 'FM000000000'), timestamp '2024-01-01' + (g % 31) * interval '1 day', 'PARTICIPANTE ' || g
  FROM generate_series(1, 100000) g;
INSERT INTO bench_efd.filho
SELECT p, i, 'ITEM' || (p * 10 + i), 'DESCRICAO COMPLEMENTAR DO ITEM ' || i, p * 0.001 + i, p * 0.01 + i
  FROM generate_series(1, 100000) p, generate_series(1, 10) i;
ANALYZE bench_efd.pai;
ANALYZE bench_efd.filho;
