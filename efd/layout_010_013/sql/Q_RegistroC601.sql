/* The numbers of the cancelled bills (02, 03) of a C600 group. */
SELECT /*PRG# 8819*/ 'C601' reg, substr(CAST(v.documento AS varchar), 1, 9) num_doc_canc
  FROM telva_fis.v_nota_saida_icms v
 WHERE v.codigo_empresa = :codigo_empresa
           AND v.registro_efd = 'C500'
           AND v.valor_total > 0
           AND v.data_emissao >= CAST(:dia AS timestamp)
           AND v.data_emissao < CAST(:dia AS timestamp) + INTERVAL '1 day'
           AND v.ind_perfil = 'B'
           AND trim(v.modelo) = CAST(:cod_mod AS varchar)
           AND COALESCE(lpad(NULLIF(trim(CAST(v.codigo_municipio AS varchar)), ''), 7, '0'), ' ')
               = COALESCE(NULLIF(trim(CAST(:cod_mun AS varchar)), ''), ' ')
           AND COALESCE(NULLIF(substr(trim(v.serie), 1, 4), ''), ' ') = COALESCE(NULLIF(trim(CAST(:ser AS varchar)), ''), ' ')
   AND v.cod_sit IN ('02', '03')
 GROUP BY v.documento
 ORDER BY v.documento
