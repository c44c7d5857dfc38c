/* FIXME: the rows of 0015 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ '0015' reg,
       CAST(NULL AS varchar) uf_st,
       CAST(NULL AS varchar) ie_st
  FROM dual
 WHERE false
