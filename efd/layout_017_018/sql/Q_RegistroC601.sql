/* The numbers of the cancelled bills (02, 03) of a C600 group. */
SELECT /*PRG# 8819*/ 'C601' reg, substr(CAST(v.documento AS varchar), 1, 9) num_doc_canc
  FROM telva_fis.efd_itens_grupo_c600(CAST(:codigo_empresa AS numeric), CAST(:leiaute AS varchar),
                                     CAST(:dia AS timestamp), CAST(:cod_mod AS varchar), CAST(:cod_mun AS varchar),
                                     CAST(:ser AS varchar)) v
 WHERE v.cod_sit IN ('02', '03')
 GROUP BY v.documento
 ORDER BY v.documento
