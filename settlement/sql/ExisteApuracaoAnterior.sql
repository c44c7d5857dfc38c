/* Another row of TIPO P of the company (not consolidated) still open before the period;
   partial settlements count. */
SELECT 1 FROM telva_fis.apuracao_icms
 WHERE codigo_empresa = :codigo_empresa AND tipo = 'P' AND id_apuracao_icms <> :id_apuracao_icms
   AND data_final < :data_inicial AND data_fechamento IS NULL
 LIMIT 1
