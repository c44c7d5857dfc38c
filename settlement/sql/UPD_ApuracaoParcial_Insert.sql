/* A new partial settlement row. */
INSERT INTO telva_fis.apuracao_icms
 (id_apuracao_icms, codigo_empresa, estorno_credito, estorno_debito, saldo_credor_periodo_anterior,
deducao, imposto_recolher, saldo_credor_transportar, valor_saida, valor_entrada, saldo_devedor,
total_debito, total_credito, ano, mes, data_inicial, data_final, valor_saida_subst,
valor_entrada_subst, tipo, uf, tipo_escrituracao, numero_recibo_anterior, atividade_preponderante,
nome_contador, cpf_contador, crc_contador, id_entidade_escritorio, usuario_apuracao, data_apuracao,
usuario_fechamento, data_fechamento, data_geracao_efd, usuario_geracao_efd, data_geracao_sintegra,
usuario_geracao_sintegra, data_geracao_gia, usuario_geracao_gia, data_vencimento_recolher,
codigo_receita_efd, id_tabela_obrigacao_icms, data_geracao_dma, usuario_geracao_dma,
data_geracao_dime, usuario_geracao_dime, data_geracao_pgvat, usuario_geracao_pgvat,
utiliza_data_averbacao_1100, gera_bloco_1400, gera_bloco_k)
VALUES
 (:id_apuracao_icms, :codigo_empresa, :estorno_credito, :estorno_debito,
:saldo_credor_periodo_anterior, :deducao, :imposto_recolher, :saldo_credor_transportar,
:valor_saida, :valor_entrada, :saldo_devedor, :total_debito, :total_credito, :ano, :mes,
:data_inicial, :data_final, :valor_saida_subst, :valor_entrada_subst, :tipo, :uf,
:tipo_escrituracao, :numero_recibo_anterior, :atividade_preponderante, :nome_contador,
:cpf_contador, :crc_contador, :id_entidade_escritorio, :usuario_apuracao, :data_apuracao,
:usuario_fechamento, :data_fechamento, :data_geracao_efd, :usuario_geracao_efd,
:data_geracao_sintegra, :usuario_geracao_sintegra, :data_geracao_gia, :usuario_geracao_gia,
:data_vencimento_recolher, :codigo_receita_efd, :id_tabela_obrigacao_icms, :data_geracao_dma,
:usuario_geracao_dma, :data_geracao_dime, :usuario_geracao_dime, :data_geracao_pgvat,
:usuario_geracao_pgvat, :utiliza_data_averbacao_1100, :gera_bloco_1400, :gera_bloco_k)
