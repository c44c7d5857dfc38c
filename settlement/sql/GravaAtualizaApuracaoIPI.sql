/* The IPI row of the settlement: the totals from the periods summary, the rest from the stored
   settlement row; the key and company are the rows. */
INSERT INTO telva_fis.apuracao_ipi
  (id_apuracao_ipi, codigo_empresa, estorno_credito, estorno_debito, saldo_credor_periodo_anterior, deducao,
   imposto_recolher, saldo_credor_transportar, valor_saida, valor_entrada, saldo_devedor, total_debito,
   total_credito, ano, mes, data_inicial, data_final, tipo_escrituracao, atividade_preponderante,
   nome_contador, cpf_contador, crc_contador, id_entidade_escritorio, usuario_apuracao, data_apuracao,
   usuario_fechamento, data_fechamento)
SELECT a.id_apuracao_icms, a.codigo_empresa, :ESTORNO_CREDITO, :ESTORNO_DEBITO, :SALDO_CREDOR_PERIODO_ANTERIOR,
       :DEDUCAO, :IMPOSTO_RECOLHER, :SALDO_CREDOR_TRANSPORTAR, :VALOR_SAIDA, :VALOR_ENTRADA, :SALDO_DEVEDOR,
       :TOTAL_DEBITO, :TOTAL_CREDITO, a.ano, a.mes, a.data_inicial, a.data_final, a.tipo_escrituracao,
       a.atividade_preponderante, a.nome_contador, a.cpf_contador, a.crc_contador, a.id_entidade_escritorio,
       a.usuario_apuracao, CAST(:DATA_APURACAO AS timestamp), a.usuario_fechamento, a.data_fechamento
  FROM telva_fis.apuracao_icms a
 WHERE a.id_apuracao_icms = :ID_APURACAO_IPI
ON CONFLICT (id_apuracao_ipi) DO UPDATE SET
  estorno_credito = EXCLUDED.estorno_credito, estorno_debito = EXCLUDED.estorno_debito,
  saldo_credor_periodo_anterior = EXCLUDED.saldo_credor_periodo_anterior, deducao = EXCLUDED.deducao,
  imposto_recolher = EXCLUDED.imposto_recolher, saldo_credor_transportar = EXCLUDED.saldo_credor_transportar,
  valor_saida = EXCLUDED.valor_saida, valor_entrada = EXCLUDED.valor_entrada,
  saldo_devedor = EXCLUDED.saldo_devedor, total_debito = EXCLUDED.total_debito,
  total_credito = EXCLUDED.total_credito, ano = EXCLUDED.ano, mes = EXCLUDED.mes,
  data_inicial = EXCLUDED.data_inicial, data_final = EXCLUDED.data_final,
  tipo_escrituracao = EXCLUDED.tipo_escrituracao, atividade_preponderante = EXCLUDED.atividade_preponderante,
  nome_contador = EXCLUDED.nome_contador, cpf_contador = EXCLUDED.cpf_contador,
  crc_contador = EXCLUDED.crc_contador, id_entidade_escritorio = EXCLUDED.id_entidade_escritorio,
  usuario_apuracao = EXCLUDED.usuario_apuracao, data_apuracao = EXCLUDED.data_apuracao,
  usuario_fechamento = EXCLUDED.usuario_fechamento, data_fechamento = EXCLUDED.data_fechamento
WHERE telva_fis.apuracao_ipi.codigo_empresa = EXCLUDED.codigo_empresa
