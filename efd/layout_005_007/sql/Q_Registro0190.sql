/* The units the file refers to, each once, those registered only, ordered by code: of the items
   the item lines write, as 0200 takes them (entries of C100 by entry date, exits of
   C100, C400, C500, D500 and of D100 of model 07 by issue date, no NFC-e) and of key 11 (the units of the inventory and of the
   other blocks' passes). Layout 007 takes an item's unit, else its material's products', else the
   material's, and adds the entry items that brought a fixed asset with CIAP instalments in the
   period (not written off in it) and the CT-e exits whose service starts in MT; layouts 006 and
   005 take the document item's own unit, and the unit their 0200 gives the item (its product's,
   else its material's), so that every unit of the items is listed. */
WITH itens AS (
  SELECT v.codigo_material, v.unidade_medida
    FROM telva_fis.v_nota_entrada_icms v
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_saida_entrada >= CAST(:data_inicial AS timestamp)
     AND v.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.registro_efd = 'C100'
     AND COALESCE(trim(v.modelo), '') <> '65'
     AND v.geraregistroitem = 1
  UNION
  SELECT v.codigo_material, v.unidade_medida
    FROM telva_fis.v_nota_saida_icms v
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_emissao >= CAST(:data_inicial AS timestamp)
     AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
     AND NOT (v.registro_efd = 'C100' AND COALESCE(trim(v.modelo), '') = '65')
     AND (v.registro_efd <> 'D100' OR trim(v.modelo) = '07')
     AND v.geraregistroitem = 1
),
unidades AS (
  SELECT trim(i.unidade_medida) unid
    FROM itens i
   WHERE CAST(:leiaute AS varchar) <> '007'
  UNION
  SELECT COALESCE(p.unidade_medida, m.unidade_medida)
    FROM itens i
    JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
    LEFT JOIN telva_ven.produto p
      ON p.codigo_produto = (SELECT min(pp.codigo_produto) FROM telva_ven.produto pp
                              WHERE pp.codigo_material = m.codigo_material AND pp.principal = 1)
   WHERE CAST(:leiaute AS varchar) <> '007'
  UNION
  SELECT COALESCE(NULLIF(trim(i.unidade_medida), ''), p.unidade_medida, m.unidade_medida)
    FROM itens i
    LEFT JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_material = i.codigo_material
   WHERE CAST(:leiaute AS varchar) = '007'
  UNION
  SELECT trim(i.unidade_medida)
    FROM telva_fis.bem b
    JOIN telva_nfe.item_nota i ON i.id_item_nota = b.id_item_nota
   WHERE CAST(:leiaute AS varchar) = '007'
     AND b.codigo_empresa = :codigo_empresa
     AND (b.data_baixa IS NULL
          OR b.data_baixa < CAST(:data_inicial AS timestamp)
          OR b.data_baixa >= CAST(:data_final AS timestamp) + INTERVAL '1 day')
     AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap c
                  WHERE c.id_bem = b.id_bem
                    AND c.data_movimento >= CAST(:data_inicial AS timestamp)
                    AND c.data_movimento < CAST(:data_final AS timestamp) + INTERVAL '1 day')
  UNION
#include unidades_cte_mt
     AND CAST(:leiaute AS varchar) = '007'
  UNION
  SELECT trim(k.caracter) FROM telva.clausula_in k WHERE k.chave = 11
)
SELECT /*PRG# 8819*/ '0190' reg, um.unidade_medida unid, trim(um.descricao) descr
  FROM unidades u
  JOIN telva_mat.unidade_medida um ON um.unidade_medida = u.unid
 ORDER BY 2
