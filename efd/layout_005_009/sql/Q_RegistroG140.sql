/* The item of the G130 invoice that acquired the good. */
SELECT /*PRG# 8819*/ 'G140' reg,
       CAST(row_number() OVER (ORDER BY e.id_item_nota) AS varchar) num_item,
       COALESCE(e.codigo_produto, 'M' || CAST(e.codigo_material AS varchar)) cod_item
  FROM telva_fis.v_nota_entrada_icms e
 WHERE e.id_nota_fiscal = :id_nota_fiscal AND e.id_item_nota = :id_item_nota
