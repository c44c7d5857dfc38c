/* The ERP keeps no data of register C310: the query returns no row. */
SELECT /*PRG# 8819*/ 'C310' reg,
       CAST(NULL AS varchar) num_doc_canc
  FROM dual
 WHERE false
