/* The units the file refers to: of the file's document items an item register names, of the
   items of the CIAP goods with movement in the period, of the exit items of the export invoices
   of 1105, the units under key 11 (the inventory pass) and that of the transport service of the
   documents without items; each with its description, ordered by unit. */
WITH unidades AS (
  SELECT COALESCE(NULLIF(trim(d.unidade_medida), ''), p.unidade_medida, m.unidade_medida) unid
    FROM telva_nfe.temp_efd002_004_itens_bloco0 d
    LEFT JOIN telva_mat.material m ON m.codigo_material = d.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = m.codigo_produto
   -- Those an item register of the file names.
   WHERE d.nomeado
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
  -- Layouts 002 and 003: the units of the conversions 0220 lists under an item 0200 lists.
  SELECT trim(c.unidade_medida)
    FROM telva_nfe.temp_efd002_004_itens_bloco0 d
    JOIN telva_mat.material m ON m.codigo_material = d.codigo_material
    JOIN telva_mat.conversao_unidade c ON c.codigo_material = m.codigo_material
   WHERE CAST(:leiaute AS varchar) < '004'
     AND d.cod_item IN (SELECT n.cod_item FROM telva_nfe.temp_efd002_004_itens_bloco0 n WHERE n.nomeado)
     AND trim(c.unidade_medida) <> trim(m.unidade_medida)
     AND trim(d.unidade_medida) <> trim(m.unidade_medida)
     AND (d.tipo_documento = 0 OR EXISTS (SELECT 1 FROM telva_ven.produto p WHERE p.codigo_produto = d.codigo_produto))
  UNION
  -- The units of the exit items of the export invoices that 1105 names and no item register
  -- does, which 0200 lists in the unit of their product or material.
  SELECT COALESCE(p.unidade_medida, m.unidade_medida)
    FROM telva_fis.efd002_004_exportacoes_1100(:data_inicial, :data_final) x
    JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = x.id_nota_fiscal
    LEFT JOIN telva_mat.material m ON m.codigo_material = x.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = x.codigo_produto
   WHERE n.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
     AND telva_fis.efd002_004_cod_item(CAST(:leiaute AS varchar), 1, x.codigo_produto, x.codigo_material, NULL)
         NOT IN (SELECT d.cod_item FROM telva_nfe.temp_efd002_004_itens_bloco0 d WHERE d.nomeado AND d.cod_item IS NOT NULL)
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
