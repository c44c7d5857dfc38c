-- COD_ITEM of C470 in layout 004: the item code of its other registers.
       telva_fis.efd002_004_cod_item(CAST(:leiaute AS varchar), 1, s.codigo_produto, s.codigo_material, s.id_item_nota)
         cod_item,
