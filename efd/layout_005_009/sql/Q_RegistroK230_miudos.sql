/* The offal production orders of the period (pkg_bloco_k.ppl_k230_miudos): per
   order number, item and product, the earliest start, the latest end (none while the order is
   open) and the quantity produced, by order number and item. The consumption registers read
   COD_DOC_OP, CODIGO_PRODUTO and QTDE; block 0 reads the item and its unit. */
#include registro_k230_ordens
  FROM pkg_bloco_k.ppl_k230_miudos(CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp),
                    CAST(:codigo_empresa AS numeric)) o
  LEFT JOIN telva_ven.produto p ON p.codigo_produto = o.codigo_produto
 GROUP BY substr(o.nro_op, 1, 30), o.cod_item, o.codigo_produto
 ORDER BY cod_doc_op, cod_item
