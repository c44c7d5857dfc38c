/* Entry items of C100 documents of the period, not cancelled, with a rate differential, of
   companies that write C197, without an adjustment code: the item's own code (from layout 016
   on) or else the entry category's. An entry's adjustments have a C195 line to stand under
   whether it has an observation or not (the file generates one), so such an item is a
   differential the file leaves out either way. */
SELECT /*PRG# 8819*/ ne.sequencial_nota_entrada
  FROM telva_fis.v_nota_entrada_icms ne
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = ne.codigo_empresa
  LEFT JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = ne.categoria
 WHERE ne.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND ne.registro_efd = 'C100'
   AND ne.cod_sit NOT IN ('02', '03', '04', '05')
   AND ne.diferencial_aliquota_icms > 0
   AND ne.data_saida_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND ne.data_saida_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   AND emp.gerar_registro_c197 = 1
   AND CASE WHEN CAST(:leiaute AS varchar) >= '016'
            THEN COALESCE(NULLIF(ne.cod_ajuste_difal, ''), NULLIF(c.codigo_ajuste_dif_aliquota, ''))
            ELSE NULLIF(c.codigo_ajuste_dif_aliquota, '') END IS NULL
 ORDER BY ne.sequencial_nota_entrada, ne.id_item_nota
