-- Closed periods of the state declarations: a Santa Catarina company (DIME), a Bahia company
-- (DMA) and a Pará company (DIEF and PGVAT), each with its accountant, a few documents of
-- March 2024, an adjustment entry and what the files carry besides (the DIEF revenue codes and
-- ST operation codes, the producer parameters).
INSERT INTO telva_mat.estado (uf, nome, codigo_ibge, codigo_uf_gia, codigo_regiao_uf) VALUES
  ('SC', 'Santa Catarina', 42, 24, 4), ('BA', 'Bahia', 29, 5, 2), ('PA', 'Pará', 15, 14, 1)
ON CONFLICT (uf) DO NOTHING;

INSERT INTO telva_fin.cidade (id_cidade, codigo_cidade, nome, uf, codigo_municipio_ibge, codigo_gia) VALUES
  (300001, 300001, 'Joinville', 'SC', 4209102, 8179),
  (300002, 300002, 'Salvador', 'BA', 2927408, 3849),
  (300003, 300003, 'Belém', 'PA', 1501402, 427);
INSERT INTO telva_fin.cep (cep, id_cidade, uf, logradouro, bairro) VALUES
  ('89201000', 300001, 'SC', 'Rua do Príncipe', 'Centro'),
  ('40020000', 300002, 'BA', 'Avenida Sete de Setembro', 'Comércio'),
  ('66010000', 300003, 'PA', 'Avenida Presidente Vargas', 'Campina');

INSERT INTO telva_fis.empresa
  (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, cep, endereco, numero, bairro, fone, e_mail)
VALUES
  (20, 'Metalúrgica Vale do Itajaí Ltda', 'Metal Vale', '83264119000107', '254193870', 'SC', '89201000',
   'RUA DO PRINCIPE, 410', '410', 'Centro', '(47) 3422-1100', 'fiscal@metalvale.com.br'),
  (21, 'Distribuidora Recôncavo Ltda', 'Recôncavo', '47508411000156', '57218467', 'BA', '40020000',
   'AVENIDA SETE DE SETEMBRO, 1200', '1200', 'Comércio', '(71) 3321-4400', 'fiscal@reconcavo.com.br'),
  (22, 'Comercial Amazônia Ltda', 'Amazônia', '15436940000103', '152345671', 'PA', '66010000',
   'AVENIDA PRESIDENTE VARGAS, 800', '800', 'Campina', '(91) 3241-7700', 'fiscal@amazonia.com.br');

INSERT INTO telva_fis.configuracao_exercicio
  (id_configuracao_exercicio, codigo_empresa, data_inicio, data_final, contador_nome, contador_cpf, contador_crc,
   contador_fone, contador_e_mail, contador_uf, cep_escritorio_contabil, end_escritorio_contabil,
   num_escritorio_contabil, bairro_escritorio_contabil, fone_escritorio_contabil)
VALUES
  (300001, 20, '2024-01-01', '2024-12-31', 'Carlos Henrique Souza', '529.982.247-25', 'SC032145', '(47) 3422-9000',
   'carlos@contabil.com.br', 'SC', '89201000', 'Rua do Príncipe', '85', 'Centro', '(47) 3422-9000'),
  (300002, 21, '2024-01-01', '2024-12-31', 'Juliana Alves Bastos', '111.444.777-35', 'BA04567', '(71) 3321-9000',
   'juliana@contabil.com.br', 'BA', '40020000', 'Avenida Sete de Setembro', '300', 'Comércio', '(71) 3321-9000'),
  (300003, 22, '2024-01-01', '2024-12-31', 'Pedro Lima Farias', '390.533.447-05', 'PA01234', '(91) 98123-4567',
   'pedro@contabil.com.br', 'PA', '66010000', 'Avenida Presidente Vargas', '50', 'Campina', '(91) 3241-9000');

INSERT INTO telva_pec.parametros (codigo_empresa, imprime_imposto_livros) VALUES (20, 1), (21, 1), (22, 1)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,
  id_cidade, endereco, numero, bairro, fone) VALUES
  (300001, 300001, 'Aços Paraná Ltda', 'J', '61.198.164/0001-60', '9016223104', 'PR', NULL, NULL, 'Rua XV', '10', 'Centro', NULL),
  (300002, 300002, 'Ferragens Joinville Ltda', 'J', '07.526.557/0001-00', '255429711', 'SC', '89201000', 300001,
   'Rua do Príncipe', '900', 'Centro', '4734220000'),
  (300003, 300003, 'Supermercado Baiano Ltda', 'J', '33.000.167/0001-01', '98765405', 'BA', '40020000', 300002,
   'Avenida Sete', '10', 'Comércio', '7133210000'),
  (300004, 300004, 'Maria da Conceição', 'F', '123.456.789-09', NULL, 'BA', '40020000', 300002, 'Rua A', '5', 'Centro', NULL),
  (300005, 300005, 'Atacado Paulista Ltda', 'J', '60.746.948/0001-12', '110042490114', 'SP', NULL, 3,
   'Avenida Paulista', '1000', 'Bela Vista', '1132000000'),
  (300006, 300006, 'Mercado Belém Ltda', 'J', '04.902.979/0001-44', '151234566', 'PA', '66010000', 300003,
   'Avenida Nazaré', '20', 'Nazaré', '9132410000');

-- The settlements: March 2024, closed, no automatic returns adjustments.
INSERT INTO telva_fis.apuracao_icms
  (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, ano, mes, valor_saida, valor_entrada,
   estorno_credito, estorno_debito, total_debito, total_credito, saldo_credor_periodo_anterior, deducao, saldo_devedor,
   imposto_recolher, saldo_credor_transportar, devolucao_saida_debito_e110, usuario_apuracao, data_apuracao,
   usuario_fechamento, data_fechamento, nome_contador, cpf_contador, crc_contador)
VALUES
  (300001, 20, 'P', '2024-03-01', '2024-03-31', 2024, 3, 1530.00, 612.00, 0, 0, 1580.00, 612.00, 0, 0, 968.00, 968.00, 0,
   0, 'POSTGRES', '2024-04-05 10:00:00', 'POSTGRES', '2024-04-05 11:00:00', 'Carlos Henrique Souza', 52998224725,
   'SC032145'),
  (300002, 21, 'P', '2024-03-01', '2024-03-31', 2024, 3, 1080.00, 540.00, 0, 0, 1080.00, 540.00, 0, 0, 540.00, 540.00, 0,
   0, 'POSTGRES', '2024-04-05 10:00:00', 'POSTGRES', '2024-04-05 11:00:00', 'Juliana Alves Bastos', 11144477735,
   'BA04567'),
  (300003, 22, 'P', '2024-03-01', '2024-03-31', 2024, 3, 1530.00, 340.00, 0, 0, 1530.00, 365.00, 0, 0, 1165.00, 1165.00, 0,
   0, 'POSTGRES', '2024-04-05 10:00:00', 'POSTGRES', '2024-04-05 11:00:00', 'Pedro Lima Farias', 39053344705,
   'PA01234');

INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, descricao_fundamentacao_legal)
VALUES (300001, 'Outros débitos - diferença de alíquota', 'D', 0, 'RICMS art. 60'),
       (300002, 'Crédito presumido', 'C', 0, 'Decreto 4.676/2001');
INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor, observacao)
VALUES (300001, 300001, 300001, 50.00, 'Diferença de alíquota de ativo'),
       (300002, 300003, 300002, 25.00, 'Crédito presumido do mês');

-- Documents of March 2024: (note, company, direction, participant, state, CFOP, value, ICMS rate, ST).
WITH d (id, empresa, tipo, entidade, uf, cfop, valor, aliquota, st, produto) AS (VALUES
  (300001, 20, 0, 300001, 'PR', '2101', 3600.00, 12, 0, 'M4001'),
  (300002, 20, 0, 300002, 'SC', '1102', 1200.00, 17, 0, 'M4002'),
  (300003, 20, 1, 300002, 'SC', '5101', 6000.00, 17, 0, 'P1001'),
  (300004, 20, 1, 300001, 'PR', '6101', 4250.00, 12, 0, 'P1002'),
  (300005, 21, 0, 300005, 'SP', '2102', 4500.00, 12, 0, 'M5001'),
  (300006, 21, 1, 300003, 'BA', '5102', 4000.00, 18, 0, 'P2001'),
  (300007, 21, 1, 300004, 'BA', '5102', 2000.00, 18, 0, 'P2002'),
  (300008, 22, 0, 300005, 'SP', '2102', 2000.00, 17, 0, 'M6001'),
  (300009, 22, 1, 300006, 'PA', '5102', 6000.00, 17, 0, 'P3001'),
  (300010, 22, 1, 300005, 'SP', '6403', 3000.00, 17, 210.00, 'P3002'))
INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo, serie, documento,
  data_emissao, data_saida_entrada, id_entidade, uf, situacao_nfe, valor_total, total_produtos, tipo_natureza,
  chave_acesso)
SELECT d.id, d.empresa, d.tipo, CASE d.tipo WHEN 1 THEN 0 ELSE 1 END, '55', '1', d.id - 300000, '2024-03-12',
       '2024-03-13', d.entidade, d.uf, 'A', d.valor + d.st, d.valor, 'DE',
       -- The issuer is the participant on an entry, the company on an exit.
       pg_temp.chave_documento(u.codigo_ibge::integer, TIMESTAMP '2024-03-12 00:00:00',
                               regexp_replace(CASE d.tipo WHEN 0 THEN p.cpf_cnpj ELSE c.cnpj END, '[^0-9]', '', 'g'),
                               '55', '1', d.id - 300000)
  FROM d
  JOIN telva_fis.empresa c ON c.codigo_empresa = d.empresa
  JOIN telva_ven.entidade p ON p.id_entidade = d.entidade
  JOIN telva_mat.estado u ON u.uf = CASE d.tipo WHEN 0 THEN p.uf ELSE c.uf END;
WITH d (id, cfop, valor, aliquota, st, produto) AS (VALUES
  (300001, '2101', 3600.00, 12, 0, 'M4001'), (300002, '1102', 1200.00, 17, 0, 'M4002'),
  (300003, '5101', 6000.00, 17, 0, 'P1001'), (300004, '6101', 4250.00, 12, 0, 'P1002'),
  (300005, '2102', 4500.00, 12, 0, 'M5001'), (300006, '5102', 4000.00, 18, 0, 'P2001'),
  (300007, '5102', 2000.00, 18, 0, 'P2002'), (300008, '2102', 2000.00, 17, 0, 'M6001'),
  (300009, '5102', 6000.00, 17, 0, 'P3001'), (300010, '6403', 3000.00, 17, 210.00, 'P3002'))
INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm,
  unidade_medida, quantidade, valor_unitario, total_item, valor_contabil, cfop, cst_icms, base_calculo_icms,
  aliquota_icms, valor_icms, base_calculo_icms_st, valor_icms_st, operacao_st_dief)
SELECT id, id, 1, produto, 'Chapa de aço laminado ' || produto, '72085100', 'KG', 100.125, valor / 100.125, valor,
       valor + st, cfop, '000', valor, aliquota, round(valor * aliquota / 100, 2), CASE WHEN st > 0 THEN 1400 ELSE 0 END,
       st, CASE WHEN st > 0 THEN '1' END
  FROM d;

-- The ST operation codes of the CFOPs the Pará company uses, and the DIEF revenue codes.
INSERT INTO telva_mat.natureza_operacao (cfop, descricao, operacao_st_dief) VALUES
  ('2102', 'Compra para comercialização', '3'), ('5102', 'Venda de mercadoria', '3'),
  ('6403', 'Venda de mercadoria sujeita a ST', '1')
ON CONFLICT (cfop) DO UPDATE SET operacao_st_dief = EXCLUDED.operacao_st_dief;
INSERT INTO telva_fis.dief_outras_obrigacoes (id_dief_outras_obrigacoes, codigo, descricao) VALUES
  (300001, 1113, 'ICMS Substituição Tributária - Operações Internas'),
  (300002, 1120, 'ICMS Diferencial de Alíquota'),
  (300003, 1325, 'ICMS Antecipação Especial');

DO $$
BEGIN
  PERFORM setval('telva_fis.sq_apuracao_icms', CAST((SELECT max(id_apuracao_icms) FROM telva_fis.apuracao_icms) AS bigint));
  PERFORM setval('telva_fis.sq_apuracao_icms_item', CAST((SELECT max(id_apuracao_icms_item) FROM telva_fis.apuracao_icms_item) AS bigint));
  PERFORM setval('telva_nfe.sq_nota_fiscal', CAST((SELECT max(id_nota_fiscal) FROM telva_nfe.nota_fiscal) AS bigint));
  PERFORM setval('telva_nfe.sq_item_nota', CAST((SELECT max(id_item_nota) FROM telva_nfe.item_nota) AS bigint));
END $$;
