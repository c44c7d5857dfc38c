/* The ERP keeps no data of register C105: the query returns no row. */
SELECT /*PRG# 8819*/ 'C105' reg,
       CAST(NULL AS varchar) oper,
       CAST(NULL AS varchar) uf
  FROM dual
 WHERE false
