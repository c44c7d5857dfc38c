/* FIXME: the rows of 0175 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0175' reg,
       CAST(NULL AS varchar) dt_alt,
       CAST(NULL AS varchar) nr_campo,
       CAST(NULL AS varchar) cont_ant
  FROM dual
 WHERE false
