/* Layouts 005 and 006: the items of the G130 document from which goods were registered, once per
   good and item, numbered in reading order; an item is its product, else "M" and its material,
   as 0200 lists it. */
SELECT /*PRG# 8819*/ 'G140' reg,
       CAST(row_number() OVER (ORDER BY e.id_item_nota, b.id_bem) AS varchar) num_item,
       COALESCE(NULLIF(e.codigo_produto, ''), 'M' || e.codigo_material) cod_item
  FROM telva_fis.v_nota_entrada_icms e
  JOIN telva_fis.bem b ON b.sequencial_item_entrada = e.sequencial_item_entrada
 WHERE e.id_nota_fiscal = :id_nota_fiscal
 ORDER BY e.id_item_nota, b.id_bem
