-- The month before the server's current month, settled and closed: it leaves the new month a
-- credit brought forward of own ICMS (1.250,00), of IPI (300,00), of ICMS-ST for PR (150,00, a
-- return of an exit) and of DIFAL for RJ (40,00, a returned sale to a final consumer). Its
-- options, accountant and returns history are what "&Novo" copies into the new month.
-- The closing stamp is the first instant of the current month, so it lies before any
-- computation of the new month.
INSERT INTO telva_fis.apuracao_icms
  (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, ano, mes,
   valor_saida, valor_entrada, estorno_credito, estorno_debito, total_debito, total_credito,
   saldo_credor_periodo_anterior, deducao, saldo_devedor, imposto_recolher, saldo_credor_transportar,
   nome_contador, cpf_contador, crc_contador, id_entidade_escritorio, atividade_preponderante, efd_clas_estab_ind,
   tipo_escrituracao, id_tabela_obrigacao_icms, codigo_receita_efd, gera_bloco_k, bloco_k_completo,
   tipo_doc_bloco_k, gera_bloco_1400, gera_registro_c197, saida_credito_registro_e110, saida_registro_e111,
   devolucao_saida_credito_e110, devolucao_saida_debito_e110, devolucao_saida_e111, id_historico_icms,
   usuario_apuracao, data_apuracao, usuario_fechamento, data_fechamento)
SELECT 1, 1, 'P', m - INTERVAL '1 month', m - INTERVAL '1 day',
       extract(year FROM m - INTERVAL '1 month'), extract(month FROM m - INTERVAL '1 month'),
       8000.00, 9250.00, 0, 0, 8000.00, 9250.00, 0, 0, 0, 0, 1250.00,
       'Ana Beatriz Rocha', 52998224725, 'MS-012345/O-1', 10, 0, 0,
       0, NULL, NULL, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 7,
       'POSTGRES', m - INTERVAL '1 hour', 'POSTGRES', m
  FROM (SELECT date_trunc('month', LOCALTIMESTAMP(0))::timestamp(0) AS m) x;

INSERT INTO telva_fis.apuracao_ipi
  (id_apuracao_ipi, codigo_empresa, estorno_credito, estorno_debito, saldo_credor_periodo_anterior, deducao,
   imposto_recolher, saldo_credor_transportar, valor_saida, valor_entrada, saldo_devedor, total_debito,
   total_credito, ano, mes, data_inicial, data_final, tipo_escrituracao, atividade_preponderante, nome_contador,
   cpf_contador, crc_contador, id_entidade_escritorio, usuario_apuracao, data_apuracao, usuario_fechamento,
   data_fechamento)
SELECT a.id_apuracao_icms, 1, 0, 0, 0, 0, 0, 300.00, 2000.00, 2300.00, 0, 2000.00, 2300.00, a.ano, a.mes,
       a.data_inicial, a.data_final, 0, 0, a.nome_contador, a.cpf_contador, a.crc_contador, 10,
       a.usuario_apuracao, date_trunc('day', a.data_apuracao), a.usuario_fechamento, a.data_fechamento
  FROM telva_fis.apuracao_icms a WHERE a.id_apuracao_icms = 1;

-- ICMS-ST: SP paid 500,00; PR had only a return and carries its credit.
INSERT INTO telva_fis.apuracao_icms_st
  (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida, valor_entrada, saldo_credor_periodo_anterior,
   valor_devolucao_icms_st, id_tabela_obrigacao_icms, codigo_receita_efd, data_vencimento_recolher,
   total_debito, outro_debito, total_credito, outro_credito, estorno_credito, estorno_debito, saldo_devedor,
   imposto_recolher, saldo_credor_transportar, deducao)
SELECT 1, 1, 'SP', 500.00, 0, 0, 0, 6, '100099', a.data_final + INTERVAL '10 days',
       500.00, 0, 0, 0, 0, 0, 500.00, 500.00, 0, 0
  FROM telva_fis.apuracao_icms a WHERE a.id_apuracao_icms = 1
UNION ALL
SELECT 2, 1, 'PR', 0, 0, 0, 150.00, 6, '100099', a.data_final + INTERVAL '10 days',
       0, 0, 150.00, 0, 0, 0, 0, 0, 150.00, 0
  FROM telva_fis.apuracao_icms a WHERE a.id_apuracao_icms = 1;

-- DIFAL: RJ had a returned sale larger than its sales and carries 40,00.
INSERT INTO telva_fis.apuracao_difal
  (id_apuracao_difal, id_apuracao_icms, uf, origem, valor_saida_difal, valor_entrada_difal, valor_saida_fcp,
   valor_entrada_fcp, saldo_credor_periodo_anterior, valor_devolucao_difal, deducao, saldo_devedor,
   imposto_recolher, id_tabela_obrigacao_icms, codigo_receita_efd, data_vencimento_recolher, total_debito,
   outro_debito, total_credito, outro_credito, estorno_credito, estorno_debito, saldo_credor_transportar,
   valor_apurado)
SELECT 1, 1, 'RJ', 'D', 60.00, 0, 0, 0, 0, 100.00, 0, 0, 0, 3, '100102', a.data_final + INTERVAL '10 days',
       60.00, 0, 100.00, 0, 0, 0, 40.00, -40.00
  FROM telva_fis.apuracao_icms a WHERE a.id_apuracao_icms = 1;

ALTER SEQUENCE telva_fis.sq_apuracao_icms RESTART WITH 2;
ALTER SEQUENCE telva_fis.sq_apuracao_icms_st RESTART WITH 3;
ALTER SEQUENCE telva_fis.sq_apuracao_difal RESTART WITH 2;
