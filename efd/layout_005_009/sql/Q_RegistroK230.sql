/* The production orders of the period but those of offal (pkg_bloco_k.ppl_k230): per
   order number, item and product, the earliest start, the latest end (none while the order is
   open) and the quantity produced, by order number and item. The consumption registers read
   COD_DOC_OP, CODIGO_PRODUTO and QTDE; block 0 reads the item and its unit. */
SELECT /*PRG# 8819*/ 'K230' reg,
       to_char(min(o.dt_ini_op), 'ddmmyyyy') dt_ini_op,
       COALESCE(to_char(max(o.dt_fin_op), 'ddmmyyyy'), ' ') dt_fin_op,
       substr(o.nro_op, 1, 30) cod_doc_op,
       substr(o.cod_item, 1, 60) cod_item,
       replace(to_char(sum(o.qtde), 'fm9999999999999990.000'), '.', ',') qtd_enc,
       o.codigo_produto,
       sum(o.qtde) qtde,
       'P' tipo_material,
       max(p.unidade_medida) unid
  FROM pkg_bloco_k.ppl_k230(CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp),
                    CAST(:codigo_empresa AS numeric)) o
  LEFT JOIN telva_ven.produto p ON p.codigo_produto = o.codigo_produto
 GROUP BY substr(o.nro_op, 1, 30), o.cod_item, o.codigo_produto
 ORDER BY cod_doc_op, cod_item
