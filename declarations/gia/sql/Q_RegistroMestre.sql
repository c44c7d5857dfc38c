/*PRG# 9102*/
SELECT '01' AS cr_registro_mestre,
       '01' AS tipodocto,
       to_char(CAST(:data_inicial AS timestamp), 'YYYYMMDD') AS datageracao,
       to_char(LOCALTIMESTAMP, 'HH24MISS') AS horageracao,
       lpad(COALESCE(NULLIF(regexp_replace(COALESCE(e.versao_front_end, ''), '[^0-9]', '', 'g'), ''), '0'), 4, '0') AS versaofrontend,
       lpad(COALESCE(NULLIF(regexp_replace(COALESCE(e.versao_pref, ''), '[^0-9]', '', 'g'), ''), '0'), 4, '0') AS versaopref,
       '0001' AS q05
  FROM telva_fis.empresa e
 WHERE e.codigo_empresa = :codigo_empresa
