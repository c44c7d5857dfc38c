DELETE /*PRG# 8819*/ FROM telva_fis.inventario_efd WHERE id_inventario_efd = :OLD_id_inventario_efd
