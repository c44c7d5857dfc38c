/* The ERP keeps no data of register C171: the query returns no row. */
SELECT /*PRG# 8819*/ 'C171' reg,
       CAST(NULL AS varchar) num_tanque,
       CAST(NULL AS varchar) qtde
  FROM dual
 WHERE false
