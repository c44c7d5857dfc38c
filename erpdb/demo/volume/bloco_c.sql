-- The volume generator of the EFD benchmarks: over a demo database (create-db --demo), a month
-- of company 1 in the shapes of the demo month at any size, and its settlement. Run with psql:
--   psql -v notas=100000 -v itens=10 -f erpdb/demo/volume/bloco_c.sql
-- It adds 5 000 participants of the states of the demo, 2 000 materials (1 500 of them sold
-- as products), :notas invoices of the server's current month (seven in ten exits, one exit
-- in twenty an NFC-e, one invoice in ten with an observation out of 500 texts, one in twenty
-- with a book observation) with :itens items each, and the settlement of the month
-- (id 90000001). Ids from 10 000 001 on, apart from the demo's.
\set ON_ERROR_STOP 1

INSERT INTO telva_ven.entidade
  (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep, id_cidade, id_pais, endereco,
   numero, bairro, situacao)
SELECT 10000000 + g, 10000000 + g,
       CASE WHEN g % 5 = 0 THEN 'Produtor Rural ' || g ELSE 'Comercial de Alimentos ' || g || ' Ltda' END,
       CASE WHEN g % 5 = 0 THEN 'F' ELSE 'J' END,
       CASE WHEN g % 5 = 0 THEN lpad(CAST(10000000000 + g * 7919 AS varchar), 11, '0')
            ELSE lpad(CAST(10000000 + g AS varchar), 8, '0') || '0001' || lpad(CAST(g % 97 AS varchar), 2, '0') END,
       CASE WHEN g % 5 = 0 THEN NULL ELSE CAST(280000000 + g AS varchar) END,
       c.uf, p.cep, c.id_cidade, 1058, 'Rua ' || g, CAST(g % 2000 AS varchar), 'Centro', 'A'
  FROM generate_series(1, 5000) g
  JOIN telva_fin.cidade c ON c.id_cidade = CASE WHEN g % 10 < 6 THEN 1 + g % 2 ELSE 3 + g % 5 END
  JOIN LATERAL (SELECT min(x.cep) cep FROM telva_fin.cep x WHERE x.id_cidade = c.id_cidade) p ON true;

INSERT INTO telva_mat.material (codigo_material, nome)
SELECT 10000000 + g, 'Material ' || g || CASE g % 4 WHEN 0 THEN ' farinha' WHEN 1 THEN ' embalagem'
                                                  WHEN 2 THEN ' biscoito' ELSE ' massa' END
  FROM generate_series(1, 2000) g;
INSERT INTO telva_ven.produto (codigo_produto, codigo_material, descricao, principal)
SELECT 'PV' || g, 10000000 + g, 'Produto ' || g || ' cx ' || (6 + g % 24), 1
  FROM generate_series(1, 1500) g;

INSERT INTO telva_fis.apuracao_icms
  (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, ano, mes, nome_contador, cpf_contador,
   crc_contador, id_entidade_escritorio, atividade_preponderante, efd_clas_estab_ind, tipo_escrituracao, gera_bloco_k,
   bloco_k_completo, tipo_doc_bloco_k, gera_bloco_1400, gera_registro_c197)
SELECT 90000001, 1, 'P', m, m + INTERVAL '1 month - 1 day', extract(year FROM m), extract(month FROM m),
       a.nome_contador, a.cpf_contador, a.crc_contador, a.id_entidade_escritorio, a.atividade_preponderante,
       a.efd_clas_estab_ind, a.tipo_escrituracao, 0, 0, 0, 0, 1
  FROM telva_fis.apuracao_icms a,
       (SELECT CAST(date_trunc('month', LOCALTIMESTAMP(0)) AS timestamp(0)) m) x
 WHERE a.id_apuracao_icms = 1;

INSERT INTO telva_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, modelo, serie, documento, chave_acesso,
   data_emissao, data_saida_entrada, id_entidade, uf, situacao, situacao_nfe, forma_pagamento, modalidade_frete,
   valor_total, total_produtos, observacoes)
SELECT 10000000 + g, 1, t.tipo, 1 - t.tipo, 10000000 + g, t.modelo, '1', 100000 + g,
       '50' || to_char(LOCALTIMESTAMP, 'YYMM') || '12345678000195' || t.modelo || '001' || lpad(CAST(100000 + g AS varchar), 9, '0')
            || '1' || lpad(CAST(g % 100000000 AS varchar), 8, '0') || CAST(g % 10 AS varchar),
       dia - (1 - t.tipo) * INTERVAL '1 day', dia, CASE WHEN t.modelo = '65' THEN NULL ELSE e.id_entidade END,
       CASE WHEN t.modelo = '65' THEN 'MS' ELSE e.uf END, 'P', 'A', g % 2, CASE WHEN t.modelo = '65' THEN 9 ELSE 0 END,
       0, 0, CASE WHEN g % 10 = 0 THEN 'Pedido de venda ' || (g % 500) || ' - entrega programada' END
  FROM generate_series(1, :notas) g
  CROSS JOIN LATERAL (SELECT CASE WHEN g % 10 < 7 THEN 1 ELSE 0 END tipo,
                             CASE WHEN g % 10 < 7 AND g % 20 = 3 THEN '65' ELSE '55' END modelo,
                             CAST(date_trunc('month', LOCALTIMESTAMP(0)) AS timestamp(0)) + (1 + g % 27) * INTERVAL '1 day' dia) t
  JOIN telva_ven.entidade e ON e.id_entidade = 10000001 + (g * 37) % 5000;

INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material, codigo_produto, descricao, ncm,
   unidade_medida, quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, base_calculo_icms,
   aliquota_icms, valor_icms, valor_icms_outras, cst_ipi, base_calculo_ipi, aliquota_ipi, valor_ipi, cst_pis,
   base_calculo_pis, aliquota_pis, valor_pis, cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins,
   valor_desconto, valor_frete)
SELECT n.id_nota_fiscal * 100 + i, n.id_nota_fiscal, i, n.id_nota_fiscal * 100 + i, m.codigo_material,
       CASE WHEN n.tipo_documento = 1 THEN p.codigo_produto END, m.nome, '19053100',
       CASE WHEN i % 3 = 0 THEN 'KG' ELSE 'CX' END, q.quantidade, round(q.total / q.quantidade, 6), q.total,
       q.total + q.ipi, q.cfop, q.cst, q.base, q.aliquota, round(q.base * q.aliquota / 100, 2),
       CASE WHEN q.base = 0 THEN q.total ELSE 0 END, CASE WHEN q.ipi > 0 THEN '50' ELSE '53' END,
       CASE WHEN q.ipi > 0 THEN q.total ELSE 0 END, CASE WHEN q.ipi > 0 THEN 5 ELSE 0 END, q.ipi,
       '01', q.total, 1.65, round(q.total * 0.0165, 2), '01', q.total, 7.6, round(q.total * 0.076, 2),
       CASE WHEN i = 1 THEN 1.25 ELSE 0 END, 0
  FROM telva_nfe.nota_fiscal n
  CROSS JOIN generate_series(1, :itens) i
  JOIN telva_mat.material m ON m.codigo_material = 10000001 + (n.id_nota_fiscal * 7 + i * 13) % 1500
  LEFT JOIN telva_ven.produto p ON p.codigo_material = m.codigo_material
  CROSS JOIN LATERAL (
    SELECT round(CAST(1 + (n.id_nota_fiscal + i) % 200 AS numeric), 3) quantidade,
           round(CAST(10 + (n.id_nota_fiscal * 31 + i * 17) % 5000 AS numeric) / 4, 2) total,
           CASE WHEN n.tipo_documento = 1 AND n.modelo = '55' AND i % 4 = 0
                THEN round(CAST(10 + (n.id_nota_fiscal * 31 + i * 17) % 5000 AS numeric) / 80, 2) ELSE 0 END ipi,
           CASE WHEN n.tipo_documento = 1 THEN CASE WHEN n.uf = 'MS' THEN '5' ELSE '6' END
                ELSE CASE WHEN n.uf = 'MS' THEN '1' ELSE '2' END END
           || CASE WHEN i % 5 = 0 THEN '405' ELSE '102' END cfop,
           CASE WHEN i % 5 = 0 THEN '060' ELSE '000' END cst,
           CASE WHEN i % 5 = 0 THEN 0 ELSE round(CAST(10 + (n.id_nota_fiscal * 31 + i * 17) % 5000 AS numeric) / 4, 2) END base,
           CASE WHEN i % 5 = 0 THEN 0 WHEN n.uf = 'MS' THEN 17 WHEN n.uf IN ('SP', 'PR', 'RJ', 'MG') THEN 12 ELSE 7 END aliquota) q
 WHERE n.id_nota_fiscal > 10000000;

UPDATE telva_nfe.nota_fiscal n
   SET valor_total = s.total, total_produtos = s.produtos
  FROM (SELECT id_nota_fiscal, sum(valor_contabil) total, sum(total_item) produtos
          FROM telva_nfe.item_nota WHERE id_nota_fiscal > 10000000 GROUP BY id_nota_fiscal) s
 WHERE n.id_nota_fiscal = s.id_nota_fiscal;

INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
SELECT id_nota_fiscal, id_nota_fiscal, 'Operação conforme pedido ' || (id_nota_fiscal % 300)
  FROM telva_nfe.nota_fiscal
 WHERE id_nota_fiscal > 10000000 AND id_nota_fiscal % 20 = 7 AND modelo = '55';

ANALYZE;
