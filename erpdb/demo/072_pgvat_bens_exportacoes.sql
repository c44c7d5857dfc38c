-- What the Pará company's PGVAT of March 2024 lists besides the month's documents: a scale
-- bought in 2023 as a fixed asset, whose CIAP credit has its March instalment (its supplier and
-- its item), and an export shipped in March (its item).
INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,
  id_cidade, endereco, numero, bairro, fone) VALUES
  (300007, 300007, 'Máquinas do Norte Ltda', 'J', '05.570.714/0001-59', '152469877', 'PA', '66010000', 300003,
   'Avenida Almirante Barroso', '3000', 'Marco', '9132450000'),
  (300008, 300008, 'Amazon River Trading LLC', 'J', NULL, NULL, 'EX', NULL, NULL, '200 Harbor Street', '200', NULL, NULL);

-- (note, direction, participant, state, issue date, CFOP, value, product)
WITH d (id, tipo, entidade, uf, data, cfop, valor, produto, descricao, ncm) AS (VALUES
  (300011, 0, 300007, 'PA', DATE '2023-09-14', '1551', 8400.00, 'M6900', 'Balança industrial de plataforma', '84238200'),
  (300012, 1, 300008, 'EX', DATE '2024-03-22', '7101', 5200.00, 'P3003', 'Castanha-do-pará com casca', '08012100'))
INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo, serie, documento,
  data_emissao, data_saida_entrada, id_entidade, uf, situacao_nfe, valor_total, total_produtos, tipo_natureza,
  chave_acesso)
SELECT d.id, 22, d.tipo, CASE d.tipo WHEN 1 THEN 0 ELSE 1 END, '55', '1', d.id - 300000, d.data, d.data, d.entidade,
       d.uf, 'A', d.valor, d.valor, 'DE',
       -- The issuer is the supplier on the entry, the company on the export.
       pg_temp.chave_documento(u.codigo_ibge::integer, d.data,
                               regexp_replace(CASE d.tipo WHEN 0 THEN p.cpf_cnpj ELSE c.cnpj END, '[^0-9]', '', 'g'),
                               '55', '1', d.id - 300000)
  FROM d
  JOIN telva_fis.empresa c ON c.codigo_empresa = 22
  JOIN telva_ven.entidade p ON p.id_entidade = d.entidade
  JOIN telva_mat.estado u ON u.uf = CASE d.tipo WHEN 0 THEN p.uf ELSE c.uf END;
WITH d (id, cfop, valor, produto, descricao, ncm) AS (VALUES
  (300011, '1551', 8400.00, 'M6900', 'Balança industrial de plataforma', '84238200'),
  (300012, '7101', 5200.00, 'P3003', 'Castanha-do-pará com casca', '08012100'))
INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm,
  unidade_medida, quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, base_calculo_icms,
  aliquota_icms, valor_icms)
SELECT id, id, 1, produto, descricao, ncm, 'UN', 1, valor, valor, valor, cfop, '041', 0, 0, 0
  FROM d;

INSERT INTO telva_fis.bem (id_bem, codigo_empresa, codigo_bem, descricao, vida_util, id_entidade_fornecedor,
  id_item_nota)
VALUES (300001, 22, 'BAL-0001', 'Balança industrial de plataforma', 10, 300007, 300011);
INSERT INTO telva_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, data_movimento, valor_icms) VALUES
  (300001, 300001, '2024-03-31', 29.75);

INSERT INTO telva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (300001, 22, 'F');
INSERT INTO telva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido, situacao,
  data_emissao, nota_saida)
VALUES (300001, 300012, 22, 300001, 'F', '2024-03-22', 12);
INSERT INTO telva_ven.invoice (id_invoice, codigo_empresa_faturamento, numero_bl, data_bl) VALUES
  (300001, 22, 'BELEM-2024-0331', '2024-03-28');
INSERT INTO telva_ven.container (id_container, id_invoice, sequencial_pedido, situacao) VALUES
  (300001, 300001, 300001, 'F');

DO $$
BEGIN
  PERFORM setval('telva_nfe.sq_nota_fiscal', CAST((SELECT max(id_nota_fiscal) FROM telva_nfe.nota_fiscal) AS bigint));
  PERFORM setval('telva_nfe.sq_item_nota', CAST((SELECT max(id_item_nota) FROM telva_nfe.item_nota) AS bigint));
END $$;
