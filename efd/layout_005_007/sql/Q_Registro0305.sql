/* The use of the good: its cost centre, where it is (its function, empty when not kept) and its
   useful life in months. */
SELECT /*PRG# 8819*/ '0305' reg,
       COALESCE(o.codigo, ' ') cod_ccus,
       COALESCE(NULLIF(substr(trim(b.localizacao), 1, 255), ''), ' ') func,
       b.vida_util * 12 vida_util
  FROM telva_fis.bem b
  LEFT JOIN telva_ger.objeto_custo o ON o.id_objeto_custo = b.id_objeto_custo
 WHERE b.id_bem = :id_bem
