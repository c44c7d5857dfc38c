/* The units the file refers to: of the items written as item registers of the documents of the
   period (entries of C100, C400, C500 and D500, exits of C100, C400, C500, D100 and D500;
   the unit of the document, else of the product, else of the material), the own unit of the material
   where the unit of the document differs, and the units of key 11 (the inventory, 1400, block K and
   1110 passes); each with its description, ordered by unit. */
-- The document items as the run staged them: their distinct routes, materials and units.
WITH itens AS (
  SELECT DISTINCT d.tipo_documento, d.registro_efd, d.geraregistroitem, d.codigo_material, d.unidade_medida
    FROM telva_nfe.temp_efd_itens_bloco0 d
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
)
SELECT /*PRG# 8819*/ '0190' reg, u.unid, trim(um.descricao) descr
  FROM unidades u
  JOIN telva_mat.unidade_medida um ON um.unidade_medida = u.unid
 ORDER BY u.unid
