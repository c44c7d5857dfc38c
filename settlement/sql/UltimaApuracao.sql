/* The companys latest row of TIPO P (partials included) with what a new row copies. */
SELECT /*PRG# 8794*/ a.id_apuracao_icms, a.data_inicial, a.atividade_preponderante,
       a.nome_contador, a.cpf_contador, a.crc_contador, a.id_entidade_escritorio,
       a.gera_registro_c197, a.saida_credito_registro_e110, a.saida_registro_e111,
       a.devolucao_saida_debito_e110, a.devolucao_saida_credito_e110, a.id_historico_icms,
       (SELECT h.descricao FROM telva_fis.historico_icms h
         WHERE h.id_historico_icms = a.id_historico_icms) descricao_historico_icms,
       a.devolucao_saida_e111
  FROM telva_fis.apuracao_icms a
 WHERE a.codigo_empresa = :codigo_empresa
   AND a.tipo = 'P'
 ORDER BY a.data_inicial DESC, a.id_apuracao_icms DESC
 LIMIT 1
