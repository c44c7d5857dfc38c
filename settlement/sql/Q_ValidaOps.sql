/* Open production orders of the period (consolidated companies) past their production time. */
SELECT CAST(t.id_tabela_pcp AS varchar) || '-' || to_char(t.data_programacao, 'DD/MM/YYYY') AS op
  FROM telva_pcp.tabela_pcp t
  JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
 WHERE t.data_programacao BETWEEN :data_inicial AND :data_final
   AND t.situacao <> 'C'
   AND l.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(CAST(:codigo_empresa AS numeric), 1))
   AND t.data_fechamento IS NULL
   AND t.data_programacao + l.dias_producao * interval '1 day' < :data
