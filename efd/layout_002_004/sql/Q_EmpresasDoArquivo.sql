/* The file's companies (scratch-list key 1) as one array, in its text form. */
SELECT /*PRG# 8819*/ CAST(COALESCE(array_agg(DISTINCT CAST(c.numero AS integer)), '{}') AS varchar) empresas
  FROM telva.clausula_in c
 WHERE c.chave = 1
