/* FIXME: the rows of C178 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C178' reg,
       CAST(NULL AS varchar) cl_enq,
       CAST(NULL AS varchar) vl_unid,
       CAST(NULL AS varchar) quant_pad
  FROM dual
 WHERE false
