/* The units the file refers to, each once, those registered only, ordered by code: of the items
   written as item registers (entries of C100, C400 and C500 by entry date, exits of C100, C400,
   C500, D100 and D500 by issue date; D510 details issued service documents only, D110 the
   model 07 transport documents: the item's unit, else its material's products', else
   the material's); of the entry items that brought a fixed asset with CIAP installments in the
   period (layout 010: not written off in it); the material's own unit where an item's differs (from
   layout 011); the inventory unit of the items C197 names; the units of the inventory, computed
   or stored, when block H is asked for; of the CT-e exits whose service starts in MT; and of key
   11 (the other blocks' passes). */
-- The document items as the run staged them.
WITH itens AS (
  SELECT DISTINCT d.codigo_material, d.unidade_medida
    FROM telva_nfe.temp_efd_itens_0_010_013 d
   WHERE
#include itens_escritos
),
bens AS (
  SELECT i.codigo_material, i.unidade_medida
    FROM telva_fis.bem b
    JOIN telva_fis.v_nota_entrada_icms i ON i.sequencial_item_entrada = b.sequencial_item_entrada
                                         OR i.id_item_nota = b.id_item_nota
   WHERE b.codigo_empresa = :codigo_empresa
     AND (CAST(:leiaute AS varchar) <> '010'
          OR b.data_baixa IS NULL
          OR b.data_baixa < CAST(:data_inicial AS timestamp)
          OR b.data_baixa >= CAST(:data_final AS timestamp) + INTERVAL '1 day')
     AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap c
                  WHERE c.id_bem = b.id_bem
                    AND c.data_movimento >= CAST(:data_inicial AS timestamp)
                    AND c.data_movimento < CAST(:data_final AS timestamp) + INTERVAL '1 day')
),
ajustes AS (
#include itens_ajuste_c197
),
unidades AS (
  SELECT COALESCE(NULLIF(trim(i.unidade_medida), ''), p.unidade_medida, m.unidade_medida) unid
    FROM itens i
    LEFT JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_material = i.codigo_material
  UNION
  SELECT trim(b.unidade_medida) FROM bens b
  UNION
  SELECT m.unidade_medida
    FROM (SELECT codigo_material, unidade_medida FROM itens UNION SELECT codigo_material, unidade_medida FROM bens) i
    JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
   WHERE CAST(:leiaute AS varchar) <> '010'
     AND m.unidade_medida <> COALESCE(trim(i.unidade_medida), '')
  UNION
  -- the inventory as the system computes it: the materials with stock in the company's warehouses
  SELECT trim(m.unidade_medida)
    FROM telva_mat.material m
    LEFT JOIN telva_mat.familia f ON f.codigo_familia = m.codigo_familia
   WHERE CAST(:enviar_inventario AS varchar) = 'S' AND CAST(:ultimo_processamento AS varchar) = 'N'
     AND COALESCE(f.imprime_inventario, 0) = 1
     AND COALESCE(m.aplicacao_direta, 0) <> 1
     AND COALESCE(m.situacao, '') <> CAST(:situacao AS varchar)
     AND EXISTS (SELECT 1 FROM telva_mat.estoque e
                   JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado
                  WHERE e.codigo_material = m.codigo_material AND a.codigo_empresa = :codigo_empresa)
     AND ((m.tipo_material = 'P'
           AND EXISTS (SELECT 1 FROM telva_ven.produto p
                        WHERE p.codigo_material = m.codigo_material AND p.principal = 1
                          AND p.codigo_produto IN (SELECT trim(k.caracter) FROM telva.clausula_in k WHERE k.chave = 10)))
          OR (m.tipo_material = 'M'
              AND m.codigo_material IN (SELECT k.numero FROM telva.clausula_in k WHERE k.chave = 6)))
  UNION
  -- the inventory as stored for the base date
  SELECT trim(s.unid)
    FROM telva_fis.inventario_efd s
   WHERE CAST(:enviar_inventario AS varchar) = 'S' AND CAST(:ultimo_processamento AS varchar) = 'S'
     AND s.empresa = CAST(:codigo_empresa AS varchar)
     AND s.data_inicial = CAST(:data_inicial AS timestamp)
     AND s.data_final = CAST(:data_final AS timestamp)
     AND s.data_base = CAST(:data_base AS timestamp)
  UNION
#include unidades_itens_do_ajuste
  UNION
#include unidades_cte_mt
  UNION
  SELECT trim(k.caracter) FROM telva.clausula_in k WHERE k.chave = 11
)
SELECT /*PRG# 8819*/ '0190' reg, um.unidade_medida unid, trim(um.descricao) descr
  FROM unidades u
  JOIN telva_mat.unidade_medida um ON um.unidade_medida = u.unid
 ORDER BY 2
