SELECT 0 AS selecionado, v.*
  FROM telva_fis.v_nota_entrada_icms v
 WHERE v.codigo_empresa IN (SELECT e.codigo_empresa FROM pkg_apuracao_icms.empresas_consolidadas(CAST(:CodigoEmpresa AS numeric), 1) AS e(codigo_empresa))
   AND v.data_saida_entrada >= date_trunc('day', CAST(:DataInicial AS timestamp))
   AND v.data_saida_entrada < date_trunc('day', CAST(:DataFinal AS timestamp)) + INTERVAL '1 day'
 ORDER BY v.data_saida_entrada, v.documento, v.id_item_nota
