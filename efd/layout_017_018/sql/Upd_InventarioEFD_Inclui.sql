/* A row typed in the grid: no ownership, participant or warehouse (own stock). */
INSERT /*PRG# 8819*/ INTO telva_fis.inventario_efd
  (id_inventario_efd, empresa, data_inicial, data_final, data_base, cod_item, descricao, unid, qtd, vl_unit, vl_item)
VALUES (:id_inventario_efd, :empresa, date_trunc('day', CAST(:data_inicial AS timestamp)),
        date_trunc('day', CAST(:data_final AS timestamp)), date_trunc('day', CAST(:data_base AS timestamp)),
        :COD_ITEM, :DESCRICAO, :UNID, :QTD, :VL_UNIT, CAST(:QTD AS numeric) * CAST(:VL_UNIT AS numeric))
