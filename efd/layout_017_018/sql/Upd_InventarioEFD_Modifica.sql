/* The total is the quantity times the unit value, unrounded: the file truncates it. */
UPDATE /*PRG# 8819*/ telva_fis.inventario_efd
   SET cod_item = :COD_ITEM, descricao = :DESCRICAO, unid = :UNID, qtd = :QTD, vl_unit = :VL_UNIT, vl_item = CAST(:QTD AS numeric) * CAST(:VL_UNIT AS numeric)
 WHERE id_inventario_efd = :OLD_id_inventario_efd
