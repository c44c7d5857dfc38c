/* FIXME: the rows of 0205 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0205' reg,
       CAST(NULL AS varchar) descr_ant_item,
       CAST(NULL AS varchar) dt_ini,
       CAST(NULL AS varchar) dt_fim,
       CAST(NULL AS varchar) cod_ant_item
  FROM dual
 WHERE false
