/* The ERP keeps no data of register C495: the query returns no row. */
SELECT /*PRG# 8819*/ 'C495' reg,
       CAST(NULL AS varchar) aliq_icms,
       CAST(NULL AS varchar) cod_item,
       CAST(NULL AS varchar) qtd,
       CAST(NULL AS varchar) qtd_canc,
       CAST(NULL AS varchar) unid,
       CAST(NULL AS varchar) vl_item,
       CAST(NULL AS varchar) vl_desc,
       CAST(NULL AS varchar) vl_canc,
       CAST(NULL AS varchar) vl_acmo,
       CAST(NULL AS varchar) vl_bc_icms,
       CAST(NULL AS varchar) vl_icms,
       CAST(NULL AS varchar) vl_isen,
       CAST(NULL AS varchar) vl_nt,
       CAST(NULL AS varchar) vl_icms_st
  FROM dual
 WHERE false
