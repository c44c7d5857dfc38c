/* One text per document of the period with observations (entries by entry date, exits by issue
   date and not of model 65) of C100, C500, D100 and D500, not cancelled: coded by the last six
   digits of the document key. */
SELECT DISTINCT /*PRG# 8819*/ '0450' reg,
       lpad(right(CAST(n.id_nota_fiscal AS varchar), 6), 6, '0') cod_inf,
       substr(trim(n.observacoes), 1, 247) txt
  FROM telva_nfe.nota_fiscal n
 WHERE n.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND n.situacao <> 'D'
   AND n.observacoes IS NOT NULL
   AND n.registro_efd IN ('C100', 'C500', 'D100', 'D500')
   AND pkg_apuracao_icms.documento_valido(n.situacao_nfe, n.cod_sit)
   AND ((n.tipo_documento = 0 AND n.data_saida_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp)) AND n.data_saida_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
        OR (n.tipo_documento = 1 AND n.modelo <> '65' AND n.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp)) AND n.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
 ORDER BY 2
