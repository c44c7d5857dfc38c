/* The offal a K230 line consumed: per cattle product slaughtered on the company's lines in its
   range whose group is that of the produced product, the heads times the produced quantity over
   the production weight of those groups in the range, where batches and weighings count only
   for products with a technical sheet (a group that produced nothing shares no offal). */
SELECT /*PRG# 8819*/ 'K235' reg,
       to_char(x.data_producao, 'DDMMYYYY') dt_saida,
       substr(x.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(x.cabecas * CAST(:peso_produzido AS numeric) / x.peso_producao) qtd,
       COALESCE(substr((SELECT max(s.codigo_produto_substituto) FROM telva_pcp.ficha_tecnica_item_sub s
                         WHERE s.codigo_produto = :codigo_produto AND s.codigo_material = pr.codigo_material), 1, 60),
                ' ') cod_ins_subst,
       'P' tipo_material, pr.codigo_material, pr.unidade_medida unid
  FROM telva_pcp.efd014_miudos_bloco_k(CAST(:codigo_empresa AS numeric), CAST(:leiaute AS varchar),
                                       CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp),
                                       CAST(:codigo_produto AS varchar), 0) x
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = x.codigo_produto
 ORDER BY dt_saida, cod_item
