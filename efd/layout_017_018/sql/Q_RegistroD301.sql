/* The ERP keeps no data of register D301: the query returns no row. */
SELECT /*PRG# 8819*/ 'D301' reg,
       CAST(NULL AS varchar) num_doc_canc
  FROM dual
 WHERE false
