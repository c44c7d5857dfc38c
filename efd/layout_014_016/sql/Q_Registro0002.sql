/* Only when the preponderant activity is industrial (0 or none). */
SELECT /*PRG# 8819*/ '0002' reg,
       telva_fis.efd_mascara(COALESCE(api.efd_clas_estab_ind, 0), '00', 99.5) clas_estab_ind
  FROM telva_fis.apuracao_icms api
 WHERE api.id_apuracao_icms = :id_apuracao_icms
   AND COALESCE(api.atividade_preponderante, 0) = 0
