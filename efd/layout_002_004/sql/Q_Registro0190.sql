/* The units the file refers to: of the file's document items written as item registers, of the
   items of the CIAP goods with movement in the period, the units under key 11 (the inventory
   pass) and that of the transport service of the documents without items; each with its
   description, ordered by unit. */
WITH unidades AS (
  SELECT COALESCE(NULLIF(trim(d.unidade_medida), ''), p.unidade_medida, m.unidade_medida) unid
    FROM telva_nfe.temp_efd002_004_itens_bloco0 d
    LEFT JOIN telva_mat.material m ON m.codigo_material = d.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = m.codigo_produto
   WHERE d.geraregistroitem = 1
     -- Entries: the items their registers list (the transport ones in D110, model 07 only).
     AND ((d.tipo_documento = 0 AND (d.registro_efd IN ('C100', 'C400', 'C500', 'D500')
                                     OR (d.registro_efd = 'D100' AND trim(d.modelo) = '07')))
          OR d.tipo_documento = 1)
  UNION
  SELECT trim(i.unidade_medida)
    FROM telva_fis.efd002_004_bens_ciap(:data_inicial, :data_final) b
    JOIN telva_nfe.item_nota i ON i.id_item_nota = b.id_item_nota
  UNION
  -- Layout 004: the units of the goods' acquisition items that 0200 lists as G140 names them.
  SELECT trim(e.unidade_medida)
    FROM telva_fis.efd002_004_bens_ciap(:data_inicial, :data_final) b
    JOIN telva_fis.v_nota_entrada_icms e ON e.sequencial_item_entrada = b.sequencial_item_entrada
   WHERE CAST(:leiaute AS varchar) >= '004'
     AND e.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
  UNION
  -- Layouts 002 and 003: the units of the conversions 0220 lists under an item.
  SELECT trim(c.unidade_medida)
    FROM telva_nfe.temp_efd002_004_itens_bloco0 d
    JOIN telva_mat.material m ON m.codigo_material = d.codigo_material
    JOIN telva_mat.conversao_unidade c ON c.codigo_material = m.codigo_material
   WHERE CAST(:leiaute AS varchar) < '004'
     AND trim(c.unidade_medida) <> trim(m.unidade_medida)
     AND trim(d.unidade_medida) <> trim(m.unidade_medida)
     AND (d.tipo_documento = 0 OR EXISTS (SELECT 1 FROM telva_ven.produto p WHERE p.codigo_produto = d.codigo_produto))
  UNION
  SELECT trim(k.caracter) FROM telva.clausula_in k WHERE k.chave = 11 AND NULLIF(trim(k.caracter), '') IS NOT NULL
  UNION
  -- The unit of the transport service of the documents without items.
  SELECT 'UN' WHERE telva_fis.efd002_004_servico_transporte(CAST(:leiaute AS varchar), :data_inicial, :data_final)
)
SELECT /*PRG# 8819*/ '0190' reg, u.unid, trim(um.descricao) descr
  FROM unidades u
  JOIN telva_mat.unidade_medida um ON um.unidade_medida = u.unid
 ORDER BY u.unid
