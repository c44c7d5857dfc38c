-- The CIAP of June 2023 (block G of the layout 017 file, and 0300/0305/0500/0600 of its block 0):
-- a cold room for the finished pasta, bought from Insumos Paulista on 10/01/2023 (ICMS 4.800,00
-- in 48 instalments of 100,00; June's is the 6th), under the machines' category and the packing
-- line's cost centre of 050_efd_cadastros.sql.
-- Expected block G: G125 'SI' 006 100,00 dated 01/06/2023, its G130 (NF 4502) and G140; G110 with
-- SALDO_IN_ICMS 4.800,00, SOM_PARC 100,00 and, over the month's taxed exits of 20.000,00,
-- IND_PER_SAI 1,0000 and ICMS_APROP 100,00.

INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm, ex_ipi, codigo_genero, cest) VALUES
  (950001, '8418.69.99', NULL, '84', NULL);
INSERT INTO telva_mat.material
  (codigo_material, nome, tipo_material, codigo_produto, unidade_medida, codigo_familia, codigo_tipo_item,
   id_classificacao_fiscal, aplicacao_direta, situacao, data_criacao)
VALUES (950001, 'Câmara frigorífica modular', 'M', NULL, 'UN', NULL, 100005, 950001, 0, 'A', DATE '2022-01-03');

-- The acquisition, an entry of January 2023, outside every settlement of the demo.
INSERT INTO telva_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, modelo, serie, documento,
   chave_acesso, data_emissao, data_saida_entrada, id_entidade, uf, situacao, situacao_nfe, categoria,
   consumidor_final, forma_pagamento, modalidade_frete, valor_total, total_produtos, data_autorizacao)
SELECT 950001, 1, 0, 1, 950001, '55', '1', 4502,
       pg_temp.chave(35, TIMESTAMP '2023-01-10 00:00:00', (SELECT e.cpf_cnpj FROM telva_ven.entidade e WHERE e.id_entidade = 30), 4502),
       TIMESTAMP '2023-01-10 00:00:00', TIMESTAMP '2023-01-12 00:00:00', 30, 'SP', 'P', 'A', 1, 0, 1, 0, 40000.00,
       40000.00, TIMESTAMP '2023-01-10 00:00:00';
INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material, descricao, ncm, unidade_medida,
   quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, base_calculo_icms, aliquota_icms,
   valor_icms, cst_ipi, cst_pis, cst_cofins)
VALUES
  (95000101, 950001, 1, 95000101, 950001, 'Câmara frigorífica modular', '84186999', 'UN', 1, 40000.00, 40000.00,
   40000.00, '2551', '000', 40000.00, 12, 4800.00, '49', '50', '50');

INSERT INTO telva_fis.bem
  (id_bem, codigo_empresa, codigo_bem, descricao, id_categoria_bem, id_objeto_custo, localizacao, vida_util,
   id_entidade_fornecedor, data_baixa, data_aquisicao, valor_original_ciap, valor_base_ciap, sequencial_item_entrada)
VALUES
  (950001, 1, 'CAM-0001', 'Câmara frigorífica modular', 100001, 100001, 'Expedição de produtos acabados', 10, 30,
   NULL, TIMESTAMP '2023-01-12 00:00:00', 4800.00, 40000.00, 95000101);
INSERT INTO telva_fis.conta_corrente_ciap
  (id_conta_corrente_ciap, id_bem, data_movimento, valor_icms, numero_parcela, ativo)
VALUES
  (950001, 950001, TIMESTAMP '2023-06-02 00:00:00', 100.00, 6, 1);
