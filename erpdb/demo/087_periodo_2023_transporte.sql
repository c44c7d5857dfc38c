-- The freight of the flour bought in June 2023 (entry 2301), taken from the carrier of
-- 080_documentos_bloco_d.sql: a CT-e without ICMS, so the figures of that month's settlement
-- stay those of 086_periodo_2023.sql. Its book observation carries a CAT 66 adjustment, which
-- the layout 017 file of the month lists as an ordinary observation only.
--   E 2305  57  45987  1352  850,00  exempt, Dourados to Campo Grande

INSERT INTO telva_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, registro_efd, modelo, serie, documento,
   chave_acesso, data_emissao, data_saida_entrada, id_entidade, uf, situacao, situacao_nfe, forma_pagamento,
   modalidade_frete, valor_total, total_produtos, observacoes, municipio_origem_frete, municipio_destino_frete)
VALUES
  (2305, 1, 0, 1, 2305, 'D100', '57', '1', 45987, '50230603123456000137570010000459871641710530',
   TIMESTAMP '2023-06-06 00:00:00', TIMESTAMP '2023-06-07 00:00:00', 800010, 'MS', 'P', 'A', 1, 0, 850.00, 0,
   'Frete da NF 45231 de farinha de trigo', 5003702, 5002704);

INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material, descricao, unidade_medida, quantidade,
   valor_unitario, total_item, valor_contabil, cfop, cst_icms, valor_icms_isentas, valor_icms_outras, cst_ipi,
   cst_pis, cst_cofins, geraregistroitem, ind_mov)
VALUES
  (230501, 2305, 1, 230501, 810001, 'Frete rodoviário de cargas', 'SV', 1, 850.00, 850.00, 850.00, '1352', '040',
   850.00, 0, '53', '70', '70', 1, 1);

INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES
  (230501, 2305, 'Ajuste de crédito de ICMS - Portaria CAT 66 - junho');
INSERT INTO telva_nfe.nota_fiscal_ajuste
  (id_nota_fiscal_ajuste, id_nota_fiscal, id_observacao_livro, tipo_ajuste, cod_ajuste, decricao, base_calculo_icms,
   aliquota_icms, valor_icms, outros_valores, id_apuracao_icms)
VALUES (230501, 2305, 230501, 'PC', 'MS50000001', 'Ajuste Portaria CAT 66', 850.00, 12, 102.00, 0, NULL);
