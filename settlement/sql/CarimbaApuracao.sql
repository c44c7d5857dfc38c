/* The computations year, month and stamp on the settlement row. */
UPDATE telva_fis.apuracao_icms
   SET ano = :ano, mes = :mes, usuario_apuracao = :usuario_apuracao, data_apuracao = :data_apuracao
 WHERE id_apuracao_icms = :id_apuracao_icms
