-- The demo month's documents for block D of the EFD: the CT-e of a freight taken on a purchase,
-- a CT-e the company issues for carrying a customer's goods, and the telephone and internet bill.
-- None of them carries ICMS, IPI, ST, DIFAL or a fund of the settlement, so the month's
-- settlement figures stay those of 040_notas_mes.sql. Ids 800000 and up.
--
--   800001 entry 57  45123  freight of E3 (Dourados to Campo Grande) taken from a carrier, with
--                           an ordinary and a CAT 66 book observation
--   800002 exit  57   1201  CT-e issued: Campo Grande to Dourados for the crusher of Dourados
--   800003 entry 22 778899  telephone and internet bill of the telecom operator

INSERT INTO telva_ven.entidade
  (id_entidade, codigo_entidade, nome, nome_fantasia, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep, id_cidade,
   id_pais, endereco, numero, bairro, situacao)
VALUES
  (800010, 800010, 'Transportes Rodoviários Pantanal Ltda', 'Transpantanal', 'J', '03123456000137', '283555777', 'MS',
   '79800000', 2, 1058, 'Rua Marcelino Pires', '4100', 'Centro', 'A'),
  (800011, 800011, 'Telecomunicações do Centro-Oeste S/A', 'TeleCentro', 'J', '04234567000183', '283666889', 'MS',
   '79004000', 1, 1058, 'Avenida Afonso Pena', '3100', 'Centro', 'A');

-- The services as items: the freight and the telecommunication services.
INSERT INTO telva_mat.unidade_medida (unidade_medida, descricao) VALUES ('SV', 'Serviço') ON CONFLICT DO NOTHING;
INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES (800001, 'Serviço', '09')
ON CONFLICT DO NOTHING;
INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida, codigo_tipo_item) VALUES
  (810001, 'Frete rodoviário de cargas', 'S', 'SV', 800001),
  (810002, 'Serviço de telefonia fixa', 'S', 'SV', 800001),
  (810003, 'Serviço de acesso à internet', 'S', 'SV', 800001)
ON CONFLICT DO NOTHING;

INSERT INTO telva_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota, registro_efd, modelo, serie, documento,
   chave_acesso, data_emissao, data_saida_entrada, id_entidade, uf, situacao, situacao_nfe, forma_pagamento,
   modalidade_frete, valor_total, total_produtos, observacoes, municipio_origem_frete, municipio_destino_frete)
VALUES
  (800001, 1, 0, 1, 800001, 'D100', '57', '1', 45123,
   pg_temp.chave_documento(50, pg_temp.dia(3), '03123456000137', '57', '1', 45123), pg_temp.dia(3), pg_temp.dia(4), 800010,
   'MS', 'P', 'A', 1, 0, 850.00, 0, 'Frete da NF 3303 de farinha de trigo', 5003702, 5002704),
  (800002, 1, 1, 0, 800002, 'D100', '57', '1', 1201,
   pg_temp.chave_documento(50, pg_temp.dia(5), '12345678000195', '57', '1', 1201), pg_temp.dia(5), pg_temp.dia(5), 26,
   'MS', 'P', 'A', 1, 0, 1200.00, 0, 'Transporte de soja em grãos até Dourados', NULL, NULL),
  (800003, 1, 0, 1, 800003, 'D500', '22', 'U', 778899, NULL, pg_temp.dia(8), pg_temp.dia(9), 800011, 'MS', 'P', NULL,
   1, 9, 420.00, 0, NULL, NULL, NULL);

-- Items (id = document id * 10 + n), without ICMS: the freights are exempt, the bill is not
-- credited.
INSERT INTO telva_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material, descricao, unidade_medida, quantidade,
   valor_unitario, total_item, valor_contabil, cfop, cst_icms, valor_icms_isentas, valor_icms_outras, cst_ipi,
   cst_pis, cst_cofins, geraregistroitem, ind_mov)
VALUES
  (8000011, 800001, 1, 8000011, 810001, 'Frete rodoviário de cargas', 'SV', 1, 850.00, 850.00, 850.00, '1352', '040',
   850.00, 0, '53', '70', '70', 1, 1),
  (8000021, 800002, 1, 8000021, 810001, 'Frete rodoviário de cargas', 'SV', 1, 1200.00, 1200.00, 1200.00, '5353',
   '040', 1200.00, 0, '53', '08', '08', 1, 1),
  (8000031, 800003, 1, 8000031, 810002, 'Serviço de telefonia fixa', 'SV', 1, 250.00, 250.00, 250.00, '1303', '090',
   0, 250.00, '53', '70', '70', 1, 1),
  (8000032, 800003, 2, 8000032, 810003, 'Serviço de acesso à internet', 'SV', 1, 170.00, 170.00, 170.00, '1303',
   '090', 0, 170.00, '53', '70', '70', 1, 1);

-- The CT-e the company issued, with its key and the cities of the service.
INSERT INTO telva_fis.cte (id_cte, codigo_empresa, sequencial_nota_saida, numero, serie, data_emissao, chave_acesso,
                           id_cidade_inicio, id_cidade_fim)
SELECT 800001, 1, n.sequencial_nota, n.documento, n.serie, n.data_emissao, n.chave_acesso, 1, 2
  FROM telva_nfe.nota_fiscal n WHERE n.id_nota_fiscal = 800002;

-- Book observations of the freight taken: an ordinary one and one with a CAT 66 adjustment.
INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES
  (800001, 800001, 'Frete vinculado à compra de matéria-prima'),
  (800002, 800001, 'Ajuste de crédito de ICMS - Portaria CAT 66');
INSERT INTO telva_nfe.nota_fiscal_ajuste
  (id_nota_fiscal_ajuste, id_nota_fiscal, id_observacao_livro, tipo_ajuste, cod_ajuste, decricao, base_calculo_icms,
   aliquota_icms, valor_icms, outros_valores, id_apuracao_icms)
VALUES (800001, 800001, 800002, 'PC', 'MS90090001', 'Ajuste Portaria CAT 66', 850.00, 12, 102.00, 0, NULL);

-- The rate differential of transport documents goes to D197's VL_ICMS (none this month).
UPDATE telva_fis.empresa SET cons_dif_aliquota_d197 = 'I' WHERE codigo_empresa = 1;
