/* The ERP keeps no data of register C178: the query returns no row. */
SELECT /*PRG# 8819*/ 'C178' reg,
       CAST(NULL AS varchar) cl_enq,
       CAST(NULL AS varchar) vl_unid,
       CAST(NULL AS varchar) quant_pad
  FROM dual
 WHERE false
