/*PRG# 9102*/
SELECT '01' AS cr_registro_mestre,
       '01' AS tipodocto,
       to_char(CAST(:data_inicial AS timestamp), 'YYYYMMDD') AS datageracao,
       to_char(LOCALTIMESTAMP, 'HH24MISS') AS horageracao,
       telva_fis.campo_digitos(COALESCE(CAST(NULLIF(regexp_replace(COALESCE(e.versao_front_end, ''), '[^0-9]', '', 'g'), '') AS numeric), 0), 4, '01', 'VERSAOFRONTEND') AS versaofrontend,
       telva_fis.campo_digitos(COALESCE(CAST(NULLIF(regexp_replace(COALESCE(e.versao_pref, ''), '[^0-9]', '', 'g'), '') AS numeric), 0), 4, '01', 'VERSAOPREF') AS versaopref,
       '0001' AS q05
  FROM telva_fis.empresa e
 WHERE e.codigo_empresa = :codigo_empresa
