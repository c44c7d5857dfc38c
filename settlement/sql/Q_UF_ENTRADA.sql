/* The periods entry items, summed by UF, of the consolidated companies. */
SELECT v.uf, COALESCE(SUM(v.valor_contabil), 0) AS valor_total,
       COALESCE(SUM(v.base_calculo_icms), 0) AS base_calc_icms, COALESCE(SUM(v.valor_icms), 0) AS valor_icms,
       COALESCE(SUM(v.valor_icms_isentas), 0) AS valor_icms_isentas,
       COALESCE(SUM(v.valor_icms_outras), 0) AS valor_icms_outras, COALESCE(SUM(v.vlr_ipi_item), 0) AS vlr_ipi_item,
       COALESCE(SUM(v.valor_icms_st), 0) AS valor_icms_st
  FROM telva_fis.v_nota_entrada_icms v
 WHERE v.codigo_empresa IN (SELECT e.codigo_empresa
                              FROM pkg_apuracao_icms.empresas_consolidadas(CAST(:CODIGO_EMPRESA AS numeric), 1)
                                   AS e(codigo_empresa))
   AND v.data_saida_entrada >= date_trunc('day', CAST(:DATA_INICIAL AS timestamp))
   AND v.data_saida_entrada < date_trunc('day', CAST(:DATA_FINAL AS timestamp)) + INTERVAL '1 day'
 GROUP BY v.uf ORDER BY v.uf
