INSERT INTO telva_fis.historico_icms_inf_adicionais (id_hist_icms_adicionais, id_apuracao_icms_item,
       documento_arrecadacao, numero_processo, origem_processo, descricao, descricao_complementar)
VALUES (:ID_HIST_ICMS_ADICIONAIS, :ID_APURACAO_ICMS_ITEM, :DOCUMENTO_ARRECADACAO, :NUMERO_PROCESSO,
        :ORIGEM_PROCESSO, :DESCRICAO, :DESCRICAO_COMPLEMENTAR)
