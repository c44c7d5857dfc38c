SELECT codigo_empresa, data_inicial, data_final FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = :id
