/* The ERP keeps no data of register C791: the query returns no row. */
SELECT /*PRG# 8819*/ 'C791' reg,
       CAST(NULL AS varchar) uf,
       CAST(NULL AS varchar) vl_bc_icms_st,
       CAST(NULL AS varchar) vl_icms_st
  FROM dual
 WHERE false
