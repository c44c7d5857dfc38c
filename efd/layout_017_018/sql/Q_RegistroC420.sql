/* FIXME: the rows of C420 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C420' reg,
       CAST(NULL AS varchar) cod_tot_par,
       CAST(NULL AS varchar) vlr_acum_tot,
       CAST(NULL AS varchar) nr_tot,
       CAST(NULL AS varchar) descr_nr_tot
  FROM dual
 WHERE false
