/* The units the file refers to: of the items written as item registers of the documents of the
   period (entries of C100, C400, C500 and D500, exits of C100, C400, C500, D100 and D500;
   the unit of the document, else of the product, else of the material), the own unit of the material
   where the unit of the document differs, and the units of key 11 (the inventory, block K and
   1110 passes); also every unit 0200 and 0220 write: the inventory unit of each item (see
   itens_0200) and the units of its conversions (see conversoes_0220). Each with its
   description (the code itself for a unit the table lacks), ordered by unit. */
-- The document items as the run staged them that an item register writes: their distinct
-- routes, materials and units.
WITH itens_0200 AS (
#include itens_0200
),
itens AS (
  SELECT DISTINCT d.tipo_documento, d.registro_efd, d.geraregistroitem, d.codigo_material, d.unidade_medida
    FROM telva_nfe.temp_efd_itens_bloco0 d
   WHERE d.cod_item_registro IS NOT NULL
),
unidades AS (
  SELECT COALESCE(NULLIF(trim(d.unidade_medida), ''), p.unidade_medida, m.unidade_medida) unid
    FROM itens d
    LEFT JOIN telva_mat.material m ON m.codigo_material = d.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = m.codigo_produto
   WHERE d.geraregistroitem = 1
     AND ((d.tipo_documento = 0 AND d.registro_efd IN ('C100', 'C400', 'C500', 'D500'))
          OR (d.tipo_documento = 1 AND d.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')))
  UNION
  -- The units of the services of the transport documents taken (entries of D100), which 0200 lists.
  SELECT COALESCE(NULLIF(trim(d.unidade_medida), ''), p.unidade_medida, m.unidade_medida)
    FROM itens d
    LEFT JOIN telva_mat.material m ON m.codigo_material = d.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = m.codigo_produto
   WHERE d.tipo_documento = 0 AND d.registro_efd = 'D100'
  UNION
  SELECT m.unidade_medida
    FROM itens d
    JOIN telva_mat.material m ON m.codigo_material = d.codigo_material
   WHERE d.geraregistroitem = 1 AND m.unidade_medida <> COALESCE(NULLIF(trim(d.unidade_medida), ''), m.unidade_medida)
  UNION
  SELECT trim(k.caracter) FROM telva.clausula_in k WHERE k.chave = 11 AND NULLIF(trim(k.caracter), '') IS NOT NULL
  UNION
  -- the units of the written item lines of any route, and the inventory unit and the converted
  -- units of every item of 0200 (its 0220 lines)
  SELECT NULLIF(trim(d.unidade_medida), '') FROM itens d
  UNION
  SELECT i.unid_inv FROM itens_0200 i
  UNION
  SELECT x.unid_conv
    -- (the materials with a conversion only: most have none, and their documents are not read)
    FROM (SELECT DISTINCT i.codigo_material FROM itens_0200 i
           WHERE EXISTS (SELECT 1 FROM telva_mat.conversao_unidade c WHERE c.codigo_material = i.codigo_material)) k
    CROSS JOIN LATERAL (
#include conversoes_0220
    ) x
)
SELECT /*PRG# 8819*/ '0190' reg, substr(u.unid, 1, 6) unid, COALESCE(NULLIF(trim(um.descricao), ''), u.unid) descr
  FROM (SELECT DISTINCT substr(trim(u.unid), 1, 6) unid FROM unidades u WHERE NULLIF(trim(u.unid), '') IS NOT NULL) u
  LEFT JOIN telva_mat.unidade_medida um ON um.unidade_medida = u.unid
 ORDER BY u.unid
