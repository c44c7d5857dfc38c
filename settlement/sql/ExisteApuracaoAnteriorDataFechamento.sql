/* Another row of TIPO P of the company before the period closed after its last computation;
   a period never computed compares as the earliest date there is. */
SELECT 1 FROM telva_fis.apuracao_icms
 WHERE codigo_empresa = :codigo_empresa AND tipo = 'P' AND id_apuracao_icms <> :id_apuracao_icms
   AND data_final < :data_inicial
   AND data_fechamento > COALESCE(CAST(:data_apuracao AS timestamp), CAST('-infinity' AS timestamp))
 LIMIT 1
