-- The entry items e of the period with a rate differential, of C100 not voided, of a company that
-- writes C197, with their entry category c: the entries whose differential C197 carries.
  FROM telva_fis.v_nota_entrada_icms e
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = e.codigo_empresa
  JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = e.categoria
 WHERE e.codigo_empresa = :codigo_empresa
   AND e.data_saida_entrada >= CAST(:data_inicial AS timestamp)
   AND e.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
   AND e.registro_efd = 'C100'
   AND e.cod_sit NOT IN ('02', '03', '04', '05')
   AND e.diferencial_aliquota_icms > 0
   AND emp.gerar_registro_c197 = 1
