/* A row when the settlement's informant is industrial (0000 IND_ATIV 0): then the IPI
   settlement goes to the file. */
SELECT /*PRG# 8819*/ 1
  FROM telva_fis.apuracao_icms api
 WHERE api.id_apuracao_icms = :id_apuracao_icms AND COALESCE(api.atividade_preponderante, 0) = 0
