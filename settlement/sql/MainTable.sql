SELECT /*PRG# 8794*/ a.id_apuracao_icms, a.codigo_empresa, a.tipo, a.data_inicial, a.data_final, a.ano,
       a.mes, a.uf, a.valor_saida, a.valor_entrada, a.estorno_credito, a.estorno_debito, a.total_debito,
       a.total_credito, a.saldo_credor_periodo_anterior, a.deducao, a.saldo_devedor, a.imposto_recolher,
       a.saldo_credor_transportar, a.valor_saida_subst, a.valor_entrada_subst, a.nome_contador,
       a.cpf_contador, a.crc_contador, a.id_entidade_escritorio, a.atividade_preponderante,
       a.efd_clas_estab_ind, a.tipo_escrituracao, a.numero_recibo_anterior, a.codigo_conta_contabil,
       a.id_tabela_obrigacao_icms, a.codigo_receita_efd, a.data_vencimento_recolher, a.gera_bloco_k,
       a.bloco_k_completo, a.tipo_doc_bloco_k, a.gera_bloco_1400, a.utiliza_data_averbacao_1100,
       a.considera_nota_cancelada_1100, a.gera_registro_c197, a.saida_credito_registro_e110,
       a.saida_registro_e111, a.devolucao_saida_credito_e110, a.devolucao_saida_debito_e110,
       a.devolucao_saida_e111, a.id_historico_icms, a.usuario_apuracao, a.data_apuracao,
       a.usuario_fechamento, a.data_fechamento, a.usuario_geracao_efd, a.data_geracao_efd,
       a.usuario_geracao_gia, a.data_geracao_gia, a.usuario_geracao_sintegra, a.data_geracao_sintegra,
       a.usuario_geracao_dma, a.data_geracao_dma, a.usuario_geracao_dime, a.data_geracao_dime,
       a.usuario_geracao_pgvat, a.data_geracao_pgvat, a.usuario_geracao_dief, a.data_geracao_dief,
       a.tipo_declaracao_dief, a.tipo_tributacao_imposto_dief, a.tipo_contribuinte_dief,
       a.forma_tributacao_imposto_dief, a.troca_municipio_dief, a.nome_contador_dief, a.cpf_contador_dief,
       a.crc_contador_dief, a.email_contador_dief, a.telefone_contador_dief, a.uf_contador_dief,
       SUBSTR(pkg_apuracao_icms.buscaversaoefdfiscal(a.data_inicial), 1, 3) versao_efd,
       SUBSTR(pkg_apuracao_icms.buscaversaopgvat(a.data_inicial), 1, 3) versao_pgvat,
       SUBSTR(pkg_apuracao_icms.buscaversaodief(date_trunc('day', a.data_inicial)), 1, 8) versao_dief,
       ent.nome, ob.codigo_obrigacao, ob.descricao descricao_obrigacao_icms,
       h.descricao descricao_historico_icms,
       e.perfil_efd, e.gera_bloco_1010_efd_fiscal,
       CASE WHEN e.gera_bloco_1010_efd_fiscal = 1 THEN 'Sim' ELSE 'Não' END gera_bloco_1010,
       COALESCE(e.gera_registro_c197_pcat66, 0) gera_registro_c197_pcat66,
       COALESCE(e.gera_registro_d197_pcat66, 0) gera_registro_d197_pcat66
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
  LEFT JOIN telva_ven.entidade ent ON ent.id_entidade = a.id_entidade_escritorio
  LEFT JOIN telva_fis.tabela_obrigacao_icms ob ON ob.id_tabela_obrigacao_icms = a.id_tabela_obrigacao_icms
  LEFT JOIN telva_fis.historico_icms h ON h.id_historico_icms = a.id_historico_icms
 WHERE a.codigo_empresa = :codigo_empresa
   AND a.tipo = 'P'
   AND NOT EXISTS (SELECT 1 FROM telva_fis.relacionamento_apuracao_icms r
                    WHERE r.id_apuracao_icms_parcial = a.id_apuracao_icms)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY a.data_inicial DESC
