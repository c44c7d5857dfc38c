/* The cost centre of the good, its function and its useful life in months. */
SELECT /*PRG# 8819*/ '0305' reg,
       o.codigo cod_ccus,
       COALESCE(NULLIF(substr(trim(b.localizacao), 1, 255), ''), ' ') func,
       CAST(b.vida_util * 12 AS integer) vida_util
  FROM telva_fis.bem b
  LEFT JOIN telva_ger.objeto_custo o ON o.id_objeto_custo = b.id_objeto_custo
 WHERE b.id_bem = :id_bem
