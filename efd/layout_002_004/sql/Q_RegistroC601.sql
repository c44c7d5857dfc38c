/* The numbers of the cancelled invoices (02, 03) of a C600 group. */
SELECT /*PRG# 8819*/ 'C601' reg, substr(CAST(v.documento AS varchar), 1, 9) num_doc_canc
  FROM telva_fis.efd002_004_contas_perfil_b(CAST(:leiaute AS varchar), 'C500', CAST(:data_inicial AS timestamp),
                                            CAST(:data_final AS timestamp)) v
 WHERE v.dia = CAST(:dia AS timestamp) AND v.cod_mod = CAST(:cod_mod AS varchar)
   AND v.cod_mun = COALESCE(NULLIF(trim(CAST(:cod_mun AS varchar)), ''), ' ')
   AND v.ser = COALESCE(NULLIF(trim(CAST(:ser AS varchar)), ''), ' ')
   AND v.cancelada
 GROUP BY v.documento
 ORDER BY v.documento
