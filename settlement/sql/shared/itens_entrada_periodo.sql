/* The entry items (alias v) of the period of the consolidated companies, by their entry date,
   the last day whole. */
  FROM telva_fis.v_nota_entrada_icms v
 WHERE v.codigo_empresa IN (SELECT e.codigo_empresa
                              FROM pkg_apuracao_icms.empresas_consolidadas(CAST(:CODIGO_EMPRESA AS numeric), 1)
                                   AS e(codigo_empresa))
   AND v.data_saida_entrada >= date_trunc('day', CAST(:DATA_INICIAL AS timestamp))
   AND v.data_saida_entrada < date_trunc('day', CAST(:DATA_FINAL AS timestamp)) + INTERVAL '1 day'
