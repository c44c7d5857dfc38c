-- A use-and-consumption purchase of the demo month whose item the ERP keeps without an item line
-- (no C170): only the rate differential's adjustment of the document (C197) names the item, so
-- 0200 lists it for that alone. The gloves are stocked by the pair (unit PAR, which no other item
-- of the month uses, so 0190 lists it for 0200 alone) and come in boxes of 50 pairs, a unit of
-- this document alone: 0220 converts it and 0190 lists it though no item line names it. The differential (17% internal - 7% interstate) is owed with the month's other
-- one (E4 of 040_notas_mes.sql). Ids 980000 and up.
--
--   980002 entry 55  4520  four boxes of disposable gloves from the supplier of E4, entered on day 10

INSERT INTO telva_mat.unidade_medida (unidade_medida, descricao) VALUES ('CX50', 'Caixa com 50 pares'),
  ('PAR', 'Par');
INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm, ex_ipi, codigo_genero, cest)
VALUES (980001, '4015.19.00', NULL, '40', NULL);
INSERT INTO telva_mat.material
  (codigo_material, nome, tipo_material, codigo_produto, unidade_medida, codigo_familia, codigo_tipo_item,
   id_classificacao_fiscal, codigo_barra, padrao_codigo_barra, aplicacao_direta, situacao, custo_mercado,
   aliquota_icms_interna, data_criacao)
VALUES (980001, 'Luvas descartáveis (par)', 'M', NULL, 'PAR', 100003, 100004, 980001, NULL, NULL, 1, 'A', 1.00, NULL,
        DATE '2024-02-01');
INSERT INTO telva_mat.conversao_unidade (codigo_material, unidade_medida, fator) VALUES (980001, 'CX50', 50);

INSERT INTO telva_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, modelo, serie, documento,
   chave_acesso, data_emissao, data_saida_entrada, id_entidade, uf, situacao, situacao_nfe, categoria,
   consumidor_final, forma_pagamento, modalidade_frete, valor_total, total_produtos, data_autorizacao)
SELECT 980002, 1, 0, 1, 980002, '55', '1', 4520, pg_temp.chave(u.codigo_ibge::integer, pg_temp.dia(8), p.cpf_cnpj, 4520),
       pg_temp.dia(8), pg_temp.dia(10), p.id_entidade, p.uf, 'P', 'A', 2, 0, 1, 0, 200.00, 200.00, pg_temp.dia(8)
  FROM telva_ven.entidade p
  JOIN telva_mat.estado u ON u.uf = p.uf
 WHERE p.id_entidade = 30;

INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material, codigo_produto, descricao, ncm,
   unidade_medida, quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, base_calculo_icms,
   aliquota_icms, valor_icms, valor_icms_isentas, valor_icms_outras, cst_ipi, incide_ipi, base_calculo_ipi,
   aliquota_ipi, valor_ipi, cst_pis, cst_cofins, geraregistroitem, diferencial_aliquota_icms,
   base_calculo_icms_diferencial, aliquota_icms_diferencial, valor_icms_diferencial)
VALUES (98000201, 980002, 1, 98000201, 980001, NULL, 'Luvas descartáveis cx 50 pares', '40151900', 'CX50', 4, 50.00,
        200.00, 200.00, '2556', '090', 0, 0, 0, 0, 200.00, '53', 0, 0, 0, 0, '01', '01', 0, 10, 200.00, 10, 20.00);

-- The book observation of the differential, which the document's adjustment follows.
INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
VALUES (980001, 980002, 'Dif. Aliquota no vr de R$ 20,00');
