-- K292 of the batches of the period of the run's joint products (key 92; the query chose their
-- orders), per carcass item the weight of the quartered batches, with the item's material.
     AND b.codigo_produto IN (SELECT trim(k.caracter) FROM telva.clausula_in k WHERE k.chave = 92)
     AND b.data_producao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND b.data_producao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
)
SELECT /*PRG# 8819*/ 'K292' reg,
       substr(x.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(x.peso)) qtd,
       'P' tipo_material, max(pr.codigo_material) codigo_material, max(pr.unidade_medida) unid
  FROM lotes x
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = x.codigo_produto
 GROUP BY x.codigo_produto
 ORDER BY cod_item
