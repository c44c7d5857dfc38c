/* The item of the G130 document as 0200 lists it, once per good registered from it, numbered in
   reading order. */
SELECT /*PRG# 8819*/ 'G140' reg,
       CAST(row_number() OVER (ORDER BY b.id_bem) AS varchar) num_item,
       telva_fis.efd_codigo_item(e.codigo_material, e.codigo_produto) cod_item
  FROM telva_fis.v_nota_entrada_icms e
  JOIN telva_fis.bem b ON b.sequencial_item_entrada = e.sequencial_item_entrada
 WHERE e.id_nota_fiscal = :id_nota_fiscal AND e.id_item_nota = :id_item_nota
 ORDER BY b.id_bem
