/* The stored closing stamp of a settlement. */
SELECT usuario_fechamento, data_fechamento
  FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = :id_apuracao_icms
