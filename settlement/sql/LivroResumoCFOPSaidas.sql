/* The exits code summary (cancelled and denied documents left out) of the settlement book: one line per CFOP of the period (consolidated companies, the last
   day whole), ICMS and IPI columns, and on every line the totals of each column over the codes that begin with
   5 (_dentro), 6 (_fora), 7 (_exterior) and of all codes (_total). */
WITH empresas AS (SELECT e.codigo_empresa FROM pkg_apuracao_icms.empresas_consolidadas(CAST(:CODIGO_EMPRESA AS numeric), 1) AS e(codigo_empresa)),
linhas AS (
  SELECT CAST(n.cfop AS varchar) AS cfop,
         COALESCE(SUM(n.valor_contabil), 0) AS valor_contabil,
         COALESCE(SUM(n.base_calculo_icms), 0) AS base_calculo,
         COALESCE(SUM(n.valor_icms), 0) AS valor,
         COALESCE(SUM(n.valor_icms_isentas), 0) AS valor_isentas,
         COALESCE(SUM(n.valor_icms_outras), 0) AS valor_outras,
         COALESCE(SUM(n.valor_icms_st), 0) AS valor_st,
         COALESCE(SUM(n.vlr_ipi_item), 0) AS valor_ipi,
         COALESCE(SUM(COALESCE(n.vlr_icms_inter_uf_destino_tot, 0) + COALESCE(n.vr_icms_inter_uf_rem_tot, 0)), 0) AS valor_difal,
         COALESCE(SUM(n.base_calculo_ipi), 0) AS base_calculo_ipi,
         COALESCE(SUM(n.valor_ipi_isentas), 0) AS valor_ipi_isentas,
         COALESCE(SUM(n.valor_ipi_outras), 0) AS valor_ipi_outras
    FROM telva_fis.v_nota_saida_icms n
   WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND n.data_emissao >= date_trunc('day', CAST(:DATA_INICIAL AS timestamp))
     AND n.data_emissao < date_trunc('day', CAST(:DATA_FINAL AS timestamp)) + INTERVAL '1 day'
     AND COALESCE(n.situacao_nfe, ' ') NOT IN ('C', 'G')
   GROUP BY 1)
SELECT l.*,
       COALESCE(SUM(valor_contabil) FILTER (WHERE cfop LIKE '5%') OVER (), 0) AS valor_contabil_dentro,
       COALESCE(SUM(valor_contabil) FILTER (WHERE cfop LIKE '6%') OVER (), 0) AS valor_contabil_fora,
       COALESCE(SUM(valor_contabil) FILTER (WHERE cfop LIKE '7%') OVER (), 0) AS valor_contabil_exterior,
       COALESCE(SUM(valor_contabil) OVER (), 0) AS valor_contabil_total,
       COALESCE(SUM(base_calculo) FILTER (WHERE cfop LIKE '5%') OVER (), 0) AS base_calculo_dentro,
       COALESCE(SUM(base_calculo) FILTER (WHERE cfop LIKE '6%') OVER (), 0) AS base_calculo_fora,
       COALESCE(SUM(base_calculo) FILTER (WHERE cfop LIKE '7%') OVER (), 0) AS base_calculo_exterior,
       COALESCE(SUM(base_calculo) OVER (), 0) AS base_calculo_total,
       COALESCE(SUM(valor) FILTER (WHERE cfop LIKE '5%') OVER (), 0) AS valor_dentro,
       COALESCE(SUM(valor) FILTER (WHERE cfop LIKE '6%') OVER (), 0) AS valor_fora,
       COALESCE(SUM(valor) FILTER (WHERE cfop LIKE '7%') OVER (), 0) AS valor_exterior,
       COALESCE(SUM(valor) OVER (), 0) AS valor_total,
       COALESCE(SUM(valor_isentas) FILTER (WHERE cfop LIKE '5%') OVER (), 0) AS valor_isentas_dentro,
       COALESCE(SUM(valor_isentas) FILTER (WHERE cfop LIKE '6%') OVER (), 0) AS valor_isentas_fora,
       COALESCE(SUM(valor_isentas) FILTER (WHERE cfop LIKE '7%') OVER (), 0) AS valor_isentas_exterior,
       COALESCE(SUM(valor_isentas) OVER (), 0) AS valor_isentas_total,
       COALESCE(SUM(valor_outras) FILTER (WHERE cfop LIKE '5%') OVER (), 0) AS valor_outras_dentro,
       COALESCE(SUM(valor_outras) FILTER (WHERE cfop LIKE '6%') OVER (), 0) AS valor_outras_fora,
       COALESCE(SUM(valor_outras) FILTER (WHERE cfop LIKE '7%') OVER (), 0) AS valor_outras_exterior,
       COALESCE(SUM(valor_outras) OVER (), 0) AS valor_outras_total,
       COALESCE(SUM(valor_st) FILTER (WHERE cfop LIKE '5%') OVER (), 0) AS valor_st_dentro,
       COALESCE(SUM(valor_st) FILTER (WHERE cfop LIKE '6%') OVER (), 0) AS valor_st_fora,
       COALESCE(SUM(valor_st) FILTER (WHERE cfop LIKE '7%') OVER (), 0) AS valor_st_exterior,
       COALESCE(SUM(valor_st) OVER (), 0) AS valor_st_total,
       COALESCE(SUM(valor_ipi) FILTER (WHERE cfop LIKE '5%') OVER (), 0) AS valor_ipi_dentro,
       COALESCE(SUM(valor_ipi) FILTER (WHERE cfop LIKE '6%') OVER (), 0) AS valor_ipi_fora,
       COALESCE(SUM(valor_ipi) FILTER (WHERE cfop LIKE '7%') OVER (), 0) AS valor_ipi_exterior,
       COALESCE(SUM(valor_ipi) OVER (), 0) AS valor_ipi_total,
       COALESCE(SUM(valor_difal) FILTER (WHERE cfop LIKE '5%') OVER (), 0) AS valor_difal_dentro,
       COALESCE(SUM(valor_difal) FILTER (WHERE cfop LIKE '6%') OVER (), 0) AS valor_difal_fora,
       COALESCE(SUM(valor_difal) FILTER (WHERE cfop LIKE '7%') OVER (), 0) AS valor_difal_exterior,
       COALESCE(SUM(valor_difal) OVER (), 0) AS valor_difal_total,
       COALESCE(SUM(base_calculo_ipi) FILTER (WHERE cfop LIKE '5%') OVER (), 0) AS base_calculo_ipi_dentro,
       COALESCE(SUM(base_calculo_ipi) FILTER (WHERE cfop LIKE '6%') OVER (), 0) AS base_calculo_ipi_fora,
       COALESCE(SUM(base_calculo_ipi) FILTER (WHERE cfop LIKE '7%') OVER (), 0) AS base_calculo_ipi_exterior,
       COALESCE(SUM(base_calculo_ipi) OVER (), 0) AS base_calculo_ipi_total,
       COALESCE(SUM(valor_ipi_isentas) FILTER (WHERE cfop LIKE '5%') OVER (), 0) AS valor_ipi_isentas_dentro,
       COALESCE(SUM(valor_ipi_isentas) FILTER (WHERE cfop LIKE '6%') OVER (), 0) AS valor_ipi_isentas_fora,
       COALESCE(SUM(valor_ipi_isentas) FILTER (WHERE cfop LIKE '7%') OVER (), 0) AS valor_ipi_isentas_exterior,
       COALESCE(SUM(valor_ipi_isentas) OVER (), 0) AS valor_ipi_isentas_total,
       COALESCE(SUM(valor_ipi_outras) FILTER (WHERE cfop LIKE '5%') OVER (), 0) AS valor_ipi_outras_dentro,
       COALESCE(SUM(valor_ipi_outras) FILTER (WHERE cfop LIKE '6%') OVER (), 0) AS valor_ipi_outras_fora,
       COALESCE(SUM(valor_ipi_outras) FILTER (WHERE cfop LIKE '7%') OVER (), 0) AS valor_ipi_outras_exterior,
       COALESCE(SUM(valor_ipi_outras) OVER (), 0) AS valor_ipi_outras_total
  FROM linhas l ORDER BY cfop
