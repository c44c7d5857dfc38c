-- A cattle purchase of the demo month (day n is date_trunc('month', LOCALTIMESTAMP) + n days):
-- the purchase order of 20 steers from the Fazenda Boa Vista of Antônio Pereira Lima, who sent
-- them with two producer notes (a paper producer note and a producer NF-e), settled by the
-- company's own entry note E9401 and later complemented in price by E9402.
--   producer notes  day 2  model 4  3561          12 steers
--                   day 3  model 5  118 (NF-e)     8 steers
--   E 9401  day 4  1101  30.000,00  deferred ICMS (CST 051)   the settlement's note ('J')
--   E 9402  day 14 1101   1.500,00  deferred ICMS             price complement ('C')
-- Block C: C113 under E9401 for each producer note, C113 under E9402 for E9401. No ICMS or IPI:
-- the settlement of the month is as before.

INSERT INTO telva_ven.entidade
  (id_entidade, codigo_entidade, nome, nome_fantasia, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep, id_cidade,
   id_pais, endereco, numero, bairro, fone, e_mail, situacao)
VALUES
  (940001, 940001, 'Antônio Pereira Lima', NULL, 'F', '52998224725', NULL, 'MS', '79800000', 2, 1058,
   'Rodovia MS 156 km 12', 'SN', 'Zona Rural', NULL, NULL, 'A');

INSERT INTO telva_pec.pecuarista (id_pecuarista, id_entidade, tipo_pessoa) VALUES (940001, 940001, 'F');
INSERT INTO telva_pec.propriedade_rural (id_propriedade_rural, nome, cep, inscricao_produtor, id_pecuarista, cnpj)
VALUES (940001, 'Fazenda Boa Vista', '79800000', '283456795', 940001, NULL);

INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm, ex_ipi, codigo_genero, cest) VALUES
  (940001, '0102.29.90', NULL, '01', NULL);
INSERT INTO telva_mat.material
  (codigo_material, nome, tipo_material, codigo_produto, unidade_medida, codigo_familia, codigo_tipo_item,
   id_classificacao_fiscal, aplicacao_direta, situacao, data_criacao)
VALUES (940001, 'Bovino macho para abate', 'M', NULL, 'UN', 100001, 100001, 940001, 0, 'A', DATE '2022-01-10');

-- Operation natures of the producers' notes: whether they enter or leave the issuer's stock.
UPDATE telva_mat.natureza_operacao SET operacao = CASE WHEN left(cfop, 1) IN ('1', '2', '3') THEN 'E' ELSE 'S' END
 WHERE operacao IS NULL;

INSERT INTO telva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa) VALUES (940001, 1);

INSERT INTO telva_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, modelo, serie, documento,
   chave_acesso, data_emissao, data_saida_entrada, id_entidade, uf, situacao, situacao_nfe, categoria,
   consumidor_final, forma_pagamento, modalidade_frete, valor_total, total_produtos, data_autorizacao,
   id_propriedade_rural, nota_complemento, observacoes)
SELECT d.id, 1, 0, 0, d.id, '55', '1', d.documento,
       pg_temp.chave_documento(50, x.m + d.dia * INTERVAL '1 day', '12345678000195', '55', '1', d.documento, 1, d.id),
       x.m + d.dia * INTERVAL '1 day', x.m + d.dia * INTERVAL '1 day', 940001, 'MS', 'P', 'A', 1, 0, 1, 0, d.total,
       d.total, x.m + d.dia * INTERVAL '1 day', 940001, d.complemento, d.observacao
  FROM (VALUES
    (940001, 9401, 4, 30000.00, 0, 'Acerto de gado 940001 - 20 bovinos da Fazenda Boa Vista'),
    (940002, 9402, 14, 1500.00, 1, 'Complemento de preco do acerto de gado 940001'))
    AS d(id, documento, dia, total, complemento, observacao)
  CROSS JOIN (SELECT date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0) AS m) x;

INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material, codigo_produto, descricao, ncm,
   unidade_medida, quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, base_calculo_icms,
   aliquota_icms, valor_icms, valor_icms_isentas, valor_icms_outras, cst_ipi, incide_ipi, base_calculo_ipi,
   aliquota_ipi, valor_ipi, cst_pis, cst_cofins)
SELECT i.nota * 10 + 1, i.nota, 1, i.nota * 10 + 1, 940001, '940001', 'Bovino macho para abate', '01022990', 'UN',
       i.quantidade, i.total / i.quantidade, i.total, i.total, '1101', '051', 0, 0, 0, 0, i.total, '03', 0, 0, 0, 0,
       '70', '70'
  FROM (VALUES (940001, 20, 30000.00), (940002, 20, 1500.00)) AS i(nota, quantidade, total);

-- The producers' notes of the order: the producer sells (CFOP 5101, an exit of the producer).
INSERT INTO telva_pec.nota_fiscal_produtor
  (id_nota_fiscal_produtor, id_ordem_compra_gado, id_propriedade_rural, numero_nota_fiscal_produtor, id_entidade,
   modelo, serie, data_emissao, chave_acesso, cfop)
SELECT p.id, 940001, 940001, p.numero, 940001, p.modelo, p.serie, x.m + p.dia * INTERVAL '1 day', p.chave, '5101'
  FROM (VALUES
    (940001, '3561', 4, 'A', 2, NULL),
    (940002, '118', 5, '1', 3, pg_temp.chave_documento(50, pg_temp.dia(3), '52998224725', '55', '1', 118, 1, 940002)))
    AS p(id, numero, modelo, serie, dia, chave)
  CROSS JOIN (SELECT date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0) AS m) x;

INSERT INTO telva_pec.acerto (id_acerto, codigo_empresa, id_ordem_compra_gado, id_nota_fiscal, data_acerto)
SELECT 940001, 1, 940001, 940001, date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0) + INTERVAL '4 days';
INSERT INTO telva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, id_nota_fiscal, tipo_nota,
                                          categoria_complemento)
VALUES (940001, 940001, 940001, 'J', NULL), (940002, 940001, 940002, 'C', 1);
