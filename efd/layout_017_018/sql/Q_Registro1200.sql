/* The ERP keeps no data of register 1200: the query returns no row. */
SELECT /*PRG# 8819*/ '1200' reg,
       CAST(NULL AS varchar) cod_aj_apur,
       CAST(NULL AS varchar) sld_cred,
       CAST(NULL AS varchar) cred_apr,
       CAST(NULL AS varchar) cred_receb,
       CAST(NULL AS varchar) cred_util,
       CAST(NULL AS varchar) sld_cred_fim
  FROM dual
 WHERE false
