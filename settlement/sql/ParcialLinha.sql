/* A partial settlement row with its principal. */
SELECT a.*, r.id_apuracao_icms_principal
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.relacionamento_apuracao_icms r ON r.id_apuracao_icms_parcial = a.id_apuracao_icms
 WHERE a.id_apuracao_icms = :id_apuracao_icms
