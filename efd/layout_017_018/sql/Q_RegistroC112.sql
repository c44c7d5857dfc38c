/* The ERP keeps no data of register C112: the query returns no row. */
SELECT /*PRG# 8819*/ 'C112' reg,
       CAST(NULL AS varchar) cod_da,
       CAST(NULL AS varchar) uf,
       CAST(NULL AS varchar) num_da,
       CAST(NULL AS varchar) cod_aut,
       CAST(NULL AS varchar) vl_da,
       CAST(NULL AS varchar) dt_vcto,
       CAST(NULL AS varchar) dt_pgto
  FROM dual
 WHERE false
