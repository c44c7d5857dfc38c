/* The stored inventory of the company, period and base date as the editor shows it. */
SELECT /*PRG# 8819*/ i.id_inventario_efd, i.empresa, i.data_inicial, i.data_final, i.data_base,
       i."cod_item" AS "COD_ITEM", i.descricao AS "DESCRICAO", i.unid AS "UNID", i.qtd AS "QTD",
       i.vl_unit AS "VL_UNIT", COALESCE(i.vl_item, round(i.qtd * i.vl_unit, 2)) AS "VL_ITEM",
       CASE COALESCE(i.ind_prop, 0) WHEN 0 THEN 'Próprio' WHEN 1 THEN 'Próprio Posse de Terceiro'
            ELSE 'Estoque de Terceiro' END AS "Tipo",
       e.nome AS nome_entidade_terceiro
  FROM telva_fis.inventario_efd i
  LEFT JOIN telva_ven.entidade e ON e.id_entidade = CAST(NULLIF(i.cod_part, '') AS numeric)
 WHERE i.empresa = CAST(:empresa AS varchar)
   AND i.data_inicial = date_trunc('day', CAST(:data_inicial AS timestamp))
   AND i.data_final = date_trunc('day', CAST(:data_final AS timestamp))
   AND i.data_base = date_trunc('day', CAST(:data_base AS timestamp))
 ORDER BY i.cod_item, i.id_inventario_efd
