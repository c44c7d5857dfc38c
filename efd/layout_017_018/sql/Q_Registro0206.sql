/* The ERP keeps no data of register 0206: the query returns no row. */
SELECT /*PRG# 8819*/ '0206' reg,
       CAST(NULL AS varchar) cod_comb
  FROM dual
 WHERE false
