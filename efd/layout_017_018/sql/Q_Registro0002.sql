/* Industrial establishments only: no row for another preponderant activity. */
SELECT /*PRG# 8819*/ '0002' reg,
       lpad(CAST(COALESCE(api.efd_clas_estab_ind, 0) AS varchar), 2, '0') clas_estab_ind
  FROM telva_fis.apuracao_icms api
 WHERE api.id_apuracao_icms = :id_apuracao_icms
   AND COALESCE(api.atividade_preponderante, 0) = 0
