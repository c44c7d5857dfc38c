-- A month of 2023 (June) of company 1, whose EFD file is of layout 017: two entries and two
-- exits. The demo road creates its settlement, computes and closes it, and writes its file.
--   E 2301  2101 from SP  10.000,00  ICMS 7%    700,00  flour
--   E 2302  1102 in MS     2.000,00  ICMS 17%   340,00  chickpeas, a material without NCM: the
--                                                       run's inconsistency report lists it
--   S 2303  5101 in MS    15.000,00  ICMS 17% 2.550,00  spaghetti
--   S 2304  6101 to GO     5.000,00  ICMS 12%   600,00  spaghetti
-- Own ICMS of the month: debits 3.150,00 - credits 1.040,00 = 2.110,00 to pay.

INSERT INTO telva_mat.material
  (codigo_material, nome, tipo_material, codigo_produto, unidade_medida, codigo_familia, codigo_tipo_item,
   id_classificacao_fiscal, aplicacao_direta, situacao, custo_mercado, aliquota_icms_interna, data_criacao)
VALUES (590, 'Grão de bico', 'M', NULL, 'KG', 100001, 100001, NULL, 0, 'A', 6.00, 17, DATE '2022-01-10');

INSERT INTO telva_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, modelo, serie, documento,
   chave_acesso, data_emissao, data_saida_entrada, id_entidade, uf, situacao, situacao_nfe, categoria,
   consumidor_final, forma_pagamento, modalidade_frete, valor_total, total_produtos, data_autorizacao)
SELECT d.id, 1, d.tipo, d.emitente, d.id, '55', '1', d.documento,
       pg_temp.chave(u.codigo_ibge::integer, d.emissao, CASE d.emitente WHEN 0 THEN '12345678000195' ELSE p.cpf_cnpj END,
                     d.documento),
       d.emissao, d.emissao + (1 - d.tipo) * INTERVAL '2 days', d.entidade, p.uf, 'P', 'A', 1, 0, 1, 0, d.total,
       d.total, d.emissao
  FROM (VALUES
    (2301, 0, 1, 45231, TIMESTAMP '2023-06-05 00:00:00', 20, 10000.00),
    (2302, 0, 1, 7123, TIMESTAMP '2023-06-12 00:00:00', 32, 2000.00),
    (2303, 1, 0, 23001, TIMESTAMP '2023-06-15 00:00:00', 24, 15000.00),
    (2304, 1, 0, 23002, TIMESTAMP '2023-06-20 00:00:00', 25, 5000.00))
    AS d(id, tipo, emitente, documento, emissao, entidade, total)
  JOIN telva_ven.entidade p ON p.id_entidade = d.entidade
  JOIN telva_mat.estado u ON u.uf = CASE d.emitente WHEN 0 THEN 'MS' ELSE p.uf END;

INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material, codigo_produto, descricao, ncm,
   unidade_medida, quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, base_calculo_icms,
   aliquota_icms, valor_icms, valor_icms_isentas, valor_icms_outras, cst_ipi, incide_ipi, base_calculo_ipi,
   aliquota_ipi, valor_ipi, cst_pis, cst_cofins)
SELECT i.nota * 100 + 1, i.nota, 1, i.nota * 100 + 1, i.material, i.material::varchar, i.descricao, i.ncm, i.unidade,
       i.quantidade, i.total / i.quantidade, i.total, i.total, i.cfop, '000', i.total, i.aliquota,
       round(i.total * i.aliquota / 100, 2), 0, 0, '53', 0, 0, 0, 0, '01', '01'
  FROM (VALUES
    (2301, 501, 'Farinha de trigo', '11010010', 'KG', 5000, 10000.00, '2101', 7),
    (2302, 590, 'Grão de bico', NULL, 'KG', 400, 2000.00, '1102', 17),
    (2303, 602, 'Macarrão espaguete cx 20', '19021900', 'CX', 3000, 15000.00, '5101', 17),
    (2304, 602, 'Macarrão espaguete cx 20', '19021900', 'CX', 1000, 5000.00, '6101', 12))
    AS i(nota, material, descricao, ncm, unidade, quantidade, total, cfop, aliquota);
