/* The ERP keeps no data of register 0175: the query returns no row. */
SELECT /*PRG# 8819*/ '0175' reg,
       CAST(NULL AS varchar) dt_alt,
       CAST(NULL AS varchar) nr_campo,
       CAST(NULL AS varchar) cont_ant
  FROM dual
 WHERE false
