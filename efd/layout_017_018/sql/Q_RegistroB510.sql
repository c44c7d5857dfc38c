/* The ERP keeps no data of register B510: the query returns no row. */
SELECT /*PRG# 8819*/ 'B510' reg,
       CAST(NULL AS varchar) ind_prof,
       CAST(NULL AS varchar) ind_esc,
       CAST(NULL AS varchar) ind_soc,
       CAST(NULL AS varchar) cpf,
       CAST(NULL AS varchar) nome
  FROM dual
 WHERE false
