-- An exit of the demo month that stands for an ECF coupon and has no observation of its own: the
-- coupon is still cited (C114, under a C110 of its own where the layout asks one). Like the
-- invoice 1013 of 055_documentos_bloco_c.sql it carries no ICMS, IPI, ST, DIFAL or fund of the
-- settlement, so the month's settlement figures stay those of 040_notas_mes.sql. Ids 980000 and up.
--
--   980001 exit  55  1018  refers to the ECF coupon 000047 of day 6, no observation

INSERT INTO telva_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, registro_efd, modelo, serie, documento,
   chave_acesso, data_emissao, data_saida_entrada, id_entidade, uf, situacao, situacao_nfe, nota_complemento,
   forma_pagamento, modalidade_frete, valor_total, total_produtos, observacoes, importacao, consumidor_final)
SELECT 980001, 1, 1, 0, 980001, 'C100', '55', '1', 1018,
       pg_temp.chave_documento(50, pg_temp.dia(9), '12345678000195', '55', '1', 1018), pg_temp.dia(9), pg_temp.dia(9),
       e.id_entidade, e.uf, 'P', 'A', 0, 0, 0, 30.00, 30.00, NULL, 0, 0
  FROM telva_ven.entidade e
 WHERE e.id_entidade = 24;

INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material, codigo_produto, descricao, ncm,
   unidade_medida, quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, valor_icms_outras,
   cst_ipi, cst_pis, base_calculo_pis, aliquota_pis, valor_pis, cst_cofins, base_calculo_cofins, aliquota_cofins,
   valor_cofins, valor_fcp_uf_destino, geraregistroitem, ind_mov)
VALUES (9800011, 980001, 1, 9800011, 601, '601', 'Biscoito recheado cx 24', '19053100', 'CX', 6.0, 5.00, 30.00, 30.00,
        '5929', '060', 30.00, '53', '08', 0, 0, 0, '08', 0, 0, 0, 0, 1, 0);

-- The exit record: the coupon of the shop's fiscal printer that the invoice stands for.
INSERT INTO telva_mat.nota_saida
  (sequencial_nota, codigo_empresa, origem, sequencial_pdv, id_cupom, id_nota_fiscal_referencia, numero_cupom_fiscal,
   data_emissao_cupom_fiscal)
VALUES (980001, 1, 'M', 150001, NULL, NULL, '000047', pg_temp.dia(6));
