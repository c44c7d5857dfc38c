UPDATE telva_fis.historico_icms_inf_adicionais
   SET documento_arrecadacao = :DOCUMENTO_ARRECADACAO, numero_processo = :NUMERO_PROCESSO,
       origem_processo = :ORIGEM_PROCESSO, descricao = :DESCRICAO, descricao_complementar = :DESCRICAO_COMPLEMENTAR
 WHERE id_hist_icms_adicionais = :OLD_ID_HIST_ICMS_ADICIONAIS
