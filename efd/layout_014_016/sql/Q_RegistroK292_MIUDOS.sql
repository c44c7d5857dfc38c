/* The offal a product of the joint production consumed in the K290 range: per raw-material
   product slaughtered in the range whose group is that of the K291 product, the heads times its
   quantity less leftovers over the production weight of that group; by the item code. */
SELECT /*PRG# 8819*/ 'K292' reg,
       substr(x.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(x.cabecas * CAST(:peso_produzido AS numeric) / x.peso_producao) qtd,
       'P' tipo_material, pr.codigo_material, pr.unidade_medida unid
  FROM telva_pcp.efd014_miudos_bloco_k(CAST(:codigo_empresa AS numeric), CAST(:leiaute AS varchar),
                                       CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp),
                                       CAST(:codigo_produto AS varchar), 1) x
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = x.codigo_produto
 ORDER BY cod_item
