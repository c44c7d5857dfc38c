-- COD_ITEM of C470: the item's product.
       s.codigo_produto cod_item,
