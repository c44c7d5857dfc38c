/* The units the file names: those of the items that an item register names (the items the run
   staged as written; the item's unit, else the one its item line writes, efd_unidade_material)
   and of the entry items of the CIAP goods that G140 cites, each with the material's own unit where the item's
   differs; the inventory unit of the items of C197 and D197; the units of the stored inventory of the base date when block H is written; those of
   every item 0200 lists from keys 6 and 10 (the inventory and block K passes, the substitute
   inputs among them); and those of key 11. Codes without a unit row drop out; ordered by code. */
WITH itens AS (
  -- the document items as the run staged them
  SELECT d.unidade_medida, d.codigo_material, d.codigo_produto
    FROM telva_nfe.temp_efd014_itens_bloco0 d
   WHERE d.escrito
  UNION ALL
  -- the entry items of the CIAP goods that G140 cites
  SELECT i.unidade_medida, i.codigo_material, i.codigo_produto
    FROM telva_fis.efd014_entradas_ciap(:codigo_empresa, CAST(:leiaute AS varchar),
                                        CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp)) i
),
ajustes AS (
  SELECT d.codigo_material, d.unidade_medida FROM telva_nfe.temp_efd014_itens_bloco0 d WHERE d.ajuste_documento
),
unidades AS (
  SELECT COALESCE(NULLIF(trim(i.unidade_medida), ''),
                  telva_fis.efd_unidade_material(i.codigo_material, i.codigo_produto)) unid
    FROM itens i
  UNION
  SELECT m.unidade_medida
    FROM itens i
    JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
   WHERE m.unidade_medida <> COALESCE(NULLIF(trim(i.unidade_medida), ''), m.unidade_medida)
  UNION
  SELECT trim(ie.unid)
    FROM telva_fis.inventario_efd ie
   WHERE CAST(:enviar_inventario AS varchar) = 'S' AND CAST(:ultimo_processamento AS varchar) = 'S'
     AND ie.empresa IN (SELECT CAST(e AS varchar) FROM (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar))) x(e))
     AND ie.data_inicial = date_trunc('day', CAST(:data_inicial AS timestamp))
     AND ie.data_final = date_trunc('day', CAST(:data_final AS timestamp))
     AND ie.data_base = date_trunc('day', CAST(:data_base AS timestamp))
  UNION
#include unidades_itens_do_ajuste
  UNION
  SELECT m.unidade_medida
    FROM telva.clausula_in k
    JOIN telva_mat.material m ON m.codigo_material = k.numero
   WHERE k.chave = 6
  UNION
  SELECT COALESCE(m.unidade_medida, p.unidade_medida)
    FROM telva.clausula_in k
    JOIN telva_ven.produto p ON p.codigo_produto = trim(k.caracter)
    LEFT JOIN telva_mat.material m ON m.codigo_material = p.codigo_material
   WHERE k.chave = 10
  UNION
  SELECT trim(k.caracter) FROM telva.clausula_in k WHERE k.chave = 11
)
SELECT /*PRG# 8819*/ '0190' reg, u.unid, um.descricao descr
  FROM unidades u
  JOIN telva_mat.unidade_medida um ON um.unidade_medida = u.unid
 ORDER BY u.unid
