/* The ICMS and IPI of the periods documents of the companies of the CTE empresas, exits by
   their issue date and entries by their entry date, the last day whole (a document issued in
   its afternoon belongs to it), in one pass over the items: cancelled, denied and voided
   documents carry no tax, as the computing routines count them. */
  SELECT COALESCE(SUM(v.valor_icms) FILTER (WHERE v.tipo_documento = 1), 0) AS icms_saidas,
         COALESCE(SUM(v.vlr_ipi_item) FILTER (WHERE v.tipo_documento = 1), 0) AS ipi_saidas,
         COALESCE(SUM(v.valor_icms) FILTER (WHERE v.tipo_documento = 0), 0) AS icms_entradas,
         COALESCE(SUM(v.vlr_ipi_item) FILTER (WHERE v.tipo_documento = 0), 0) AS ipi_entradas
    FROM telva_nfe.v_item_nota_fiscal v
   WHERE v.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND ((v.tipo_documento = 1
           AND v.data_emissao >= date_trunc('day', CAST(:DATA_INICIAL AS timestamp))
           AND v.data_emissao < date_trunc('day', CAST(:DATA_FINAL AS timestamp)) + INTERVAL '1 day')
          OR (v.tipo_documento = 0
              AND v.data_saida_entrada >= date_trunc('day', CAST(:DATA_INICIAL AS timestamp))
              AND v.data_saida_entrada < date_trunc('day', CAST(:DATA_FINAL AS timestamp)) + INTERVAL '1 day'))
     AND pkg_apuracao_icms.documento_valido(v.situacao_nfe, v.cod_sit)
