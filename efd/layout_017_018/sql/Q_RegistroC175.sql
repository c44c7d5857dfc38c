/* FIXME: the rows of C175 come with the work on its block; until then it returns none. */
SELECT /*PRG# 8819*/ 'C175' reg,
       CAST(NULL AS varchar) ind_veic_oper,
       CAST(NULL AS varchar) cnpj,
       CAST(NULL AS varchar) uf,
       CAST(NULL AS varchar) chassi_veic
  FROM dual
 WHERE false
