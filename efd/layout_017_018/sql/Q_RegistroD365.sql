/* The ERP keeps no data of register D365: the query returns no row. */
SELECT /*PRG# 8819*/ 'D365' reg,
       CAST(NULL AS varchar) cod_tot_par,
       CAST(NULL AS varchar) vlr_acum_tot,
       CAST(NULL AS varchar) nr_tot,
       CAST(NULL AS varchar) descr_nr_tot
  FROM dual
 WHERE false
