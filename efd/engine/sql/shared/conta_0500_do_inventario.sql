-- The key of the inventory's account (the number typed in the window, :codigo_conta_contabil) in
-- the chart: the first account of that number under its lowest classification among those of
-- the settlement company, its consolidated companies and its branches.
SELECT min(x.codigo_conta_contabil) FROM telva_fis.conta_contabil x
 WHERE x.conta = CAST(:codigo_conta_contabil AS varchar)
   AND x.classificacao = (SELECT min(y.classificacao) FROM telva_fis.conta_contabil y
                           WHERE y.conta = CAST(:codigo_conta_contabil AS varchar)
                             AND y.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1)
                                                      UNION SELECT f.codigo_empresa FROM telva_fis.filial f
                                                             WHERE f.codigo_empresa_filial = :codigo_empresa))
