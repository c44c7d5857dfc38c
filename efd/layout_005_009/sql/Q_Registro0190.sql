/* The units the file refers to: of the document items the item lines write (as the run staged
   them, see 0200; the unit of the item, else of a product of its
   material, else of the material), of the items of the company's CIAP goods with movement in the
   period, and the units under key 11 (the inventory pass, and the pass over the items of 0200,
   which brings the unit of every item 0200 lists); each with its description, ordered by unit. */
WITH unidades AS (
  SELECT COALESCE(NULLIF(trim(d.unidade_medida), ''), p.unidade_medida, m.unidade_medida) unid
    FROM telva_nfe.temp_efd009_itens_bloco0 d
    LEFT JOIN telva_mat.material m ON m.codigo_material = d.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = m.codigo_produto
  UNION
  SELECT trim(i.unidade_medida)
    FROM telva_fis.efd009_bens_ciap(:codigo_empresa, :data_inicial, :data_final) b
    JOIN telva_nfe.item_nota i ON i.id_item_nota = b.id_item_nota
  UNION
  SELECT trim(k.caracter) FROM telva.clausula_in k WHERE k.chave = 11 AND NULLIF(trim(k.caracter), '') IS NOT NULL
)
SELECT /*PRG# 8819*/ '0190' reg, u.unid, trim(um.descricao) descr
  FROM unidades u
  JOIN telva_mat.unidade_medida um ON um.unidade_medida = u.unid
 ORDER BY u.unid
