/* The ERP keeps no data of register C173: the query returns no row. */
SELECT /*PRG# 8819*/ 'C173' reg,
       CAST(NULL AS varchar) lote_med,
       CAST(NULL AS varchar) qtd_item,
       CAST(NULL AS varchar) dt_fab,
       CAST(NULL AS varchar) dt_val,
       CAST(NULL AS varchar) ind_med,
       CAST(NULL AS varchar) tp_prod,
       CAST(NULL AS varchar) vl_tab_max
  FROM dual
 WHERE false
