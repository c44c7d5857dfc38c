/* Another row of TIPO P of the company closed after the period; partial settlements count. */
SELECT 1 FROM telva_fis.apuracao_icms
 WHERE codigo_empresa = :codigo_empresa AND tipo = 'P' AND id_apuracao_icms <> :id_apuracao_icms
   AND data_inicial > :data_final AND data_fechamento IS NOT NULL
 LIMIT 1
