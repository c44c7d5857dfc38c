/* A changed partial settlement row. */
UPDATE telva_fis.apuracao_icms SET
  id_apuracao_icms = :id_apuracao_icms, codigo_empresa = :codigo_empresa, estorno_credito =
  :estorno_credito, estorno_debito = :estorno_debito, saldo_credor_periodo_anterior =
  :saldo_credor_periodo_anterior, deducao = :deducao, imposto_recolher = :imposto_recolher,
  saldo_credor_transportar = :saldo_credor_transportar, valor_saida = :valor_saida, valor_entrada =
  :valor_entrada, saldo_devedor = :saldo_devedor, total_debito = :total_debito, total_credito =
  :total_credito, ano = :ano, mes = :mes, data_inicial = :data_inicial, data_final = :data_final,
  valor_saida_subst = :valor_saida_subst, valor_entrada_subst = :valor_entrada_subst, tipo = :tipo, uf
  = :uf, tipo_escrituracao = :tipo_escrituracao, numero_recibo_anterior = :numero_recibo_anterior,
  atividade_preponderante = :atividade_preponderante, nome_contador = :nome_contador, cpf_contador =
  :cpf_contador, crc_contador = :crc_contador, id_entidade_escritorio = :id_entidade_escritorio,
  usuario_apuracao = :usuario_apuracao, data_apuracao = :data_apuracao, usuario_fechamento =
  :usuario_fechamento, data_fechamento = :data_fechamento, data_geracao_efd = :data_geracao_efd,
  usuario_geracao_efd = :usuario_geracao_efd, data_geracao_sintegra = :data_geracao_sintegra,
  usuario_geracao_sintegra = :usuario_geracao_sintegra, data_geracao_gia = :data_geracao_gia,
  usuario_geracao_gia = :usuario_geracao_gia, data_vencimento_recolher = :data_vencimento_recolher,
  codigo_receita_efd = :codigo_receita_efd, id_tabela_obrigacao_icms = :id_tabela_obrigacao_icms,
  data_geracao_dma = :data_geracao_dma, usuario_geracao_dma = :usuario_geracao_dma, data_geracao_dime
  = :data_geracao_dime, usuario_geracao_dime = :usuario_geracao_dime, data_geracao_pgvat =
  :data_geracao_pgvat, usuario_geracao_pgvat = :usuario_geracao_pgvat, utiliza_data_averbacao_1100 =
  :utiliza_data_averbacao_1100, gera_bloco_1400 = :gera_bloco_1400, gera_bloco_k = :gera_bloco_k,
  codigo_conta_contabil = :codigo_conta_contabil
 WHERE id_apuracao_icms = :OLD_id_apuracao_icms
