/* The ERP keeps no data of register 0221: the query returns no row. */
SELECT /*PRG# 8819*/ '0221' reg,
       CAST(NULL AS varchar) cod_item_atomico,
       CAST(NULL AS varchar) qtd_contida
  FROM dual
 WHERE false
