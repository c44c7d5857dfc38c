/* One stored inventory row; participant and warehouse only with a participant. */
INSERT /*PRG# 8819*/ INTO telva_fis.inventario_efd
  (id_inventario_efd, empresa, data_inicial, data_final, data_base, cod_item, descricao, unid, qtd, vl_unit, vl_item,
   ind_prop, cod_part, codigo_almoxarifado)
VALUES (nextval('telva_fis.sq_inventario_efd'), CAST(:empresa AS varchar),
        date_trunc('day', CAST(:data_inicial AS timestamp)), date_trunc('day', CAST(:data_final AS timestamp)),
        date_trunc('day', CAST(:data_base AS timestamp)), CAST(:cod_item AS varchar), CAST(:descricao AS varchar),
        CAST(:unid AS varchar), CAST(:qtd AS numeric), CAST(:vl_unit AS numeric), CAST(:vl_item AS numeric),
        CAST(:ind_prop AS numeric),
        CASE WHEN CAST(:cod_part AS bigint) > 0 THEN CAST(CAST(:cod_part AS bigint) AS varchar) END,
        CASE WHEN CAST(:cod_part AS bigint) > 0 THEN CAST(CAST(:codigo_almoxarifado AS bigint) AS varchar) END)
