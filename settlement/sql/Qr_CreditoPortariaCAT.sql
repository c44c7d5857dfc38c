/* CAT 66 comparison of the periods entries, per document, CST, CFOP and rate: the values the
   state declaration takes beside those of the document summary registers, and how many CAT 66
   adjustments are stored for the line (consolidated companies). Lines of the two sets meet
   only when their accounting values agree. The ERP view carries the declarations other
   values as VALOR_ICMS_OUTRAS and VALOR_IPI_OUTRAS and no substituted ST, which reads 0. */
WITH empresas AS (SELECT e.codigo_empresa FROM pkg_apuracao_icms.empresas_consolidadas(CAST(:CODIGO_EMPRESA AS numeric), 1) AS e(codigo_empresa)),
sp AS (SELECT COALESCE((SELECT trim(uf) FROM telva_fis.empresa WHERE codigo_empresa = :CODIGO_EMPRESA), '') = 'SP' AS sp),
linhas AS (
  SELECT n.codigo_empresa, n.id_nota_fiscal, n.documento, n.serie, n.data_saida_entrada,
         lpad(COALESCE(NULLIF(trim(n.cst_icms), ''), '0'), 3, '0') AS cst_icms, lpad(trim(n.cfop), 4, '0') AS cfop,
         COALESCE(n.aliquota_icms, 0) AS aliquota_icms, SUM(n.valor_contabil) AS valor_contabil,
         SUM(n.base_calculo_icms) AS base_calculo_gia, SUM(n.valor_icms) AS valor_icms_gia,
         SUM(n.valor_icms_isentas) AS valor_icms_isentas_gia,
         COALESCE(SUM(n.valor_icms_outras), 0) - COALESCE(SUM(n.valor_ipi_outras), 0) AS outras_gia,
         SUM(n.valor_icms_st) AS imp_ret_substituto_st_gia, 0 AS valor_icms_st_substituido_gia,
         SUM(n.valor_ipi_outras) AS valor_ipi_outras_gia,
         0 AS base_calculo_icms, 0 AS valor_icms, 0 AS base_calculo_icms_st, 0 AS valor_icms_st, 0 AS vlr_ipi_item,
         0 AS valor_reducao_base_calculo, 0 AS base_calculo_desoneracao_icms, 0 AS valor_desoneracao
    FROM telva_fis.v_nota_entrada_icms n
    JOIN telva_mat.estado u ON u.uf = n.uf, sp
   WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND n.data_saida_entrada >= date_trunc('day', CAST(:DATA_INICIAL AS timestamp))
     AND n.data_saida_entrada < date_trunc('day', CAST(:DATA_FINAL AS timestamp)) + INTERVAL '1 day'
     AND COALESCE(n.situacao_nfe, ' ') NOT IN ('C', 'G') AND NULLIF(trim(n.cfop), '') IS NOT NULL
     AND trim(n.cfop) NOT IN ('1602', '5602') AND (sp.sp OR trim(n.cfop) <> '5927')
     AND (NOT (trim(n.cfop) ~ '^[26][0-9]{3}$' AND trim(n.cfop) NOT IN ('2000', '6000'))
          OR COALESCE(u.codigo_uf_gia, 0) NOT IN (9, 11, 26)
          OR (u.codigo_uf_gia = 26 AND upper(n.especie) = 'CTE' AND trim(n.cfop) LIKE '6%'))
   GROUP BY 1, 2, 3, 4, 5, 6, 7, 8
  UNION ALL
  SELECT n.codigo_empresa, n.id_nota_fiscal, n.documento, n.serie, n.data_saida_entrada,
         lpad(COALESCE(NULLIF(trim(n.cst_icms), ''), '0'), 3, '0'), lpad(trim(n.cfop), 4, '0'),
         COALESCE(n.aliquota_icms, 0), SUM(n.valor_contabil),
         0, 0, 0, 0, 0, 0, 0,
         SUM(n.base_calculo_icms), SUM(n.valor_icms), SUM(n.base_calculo_icms_st),
         SUM(CASE WHEN COALESCE(n.base_calculo_icms_st, 0) <> 0 THEN n.valor_icms_st END),
         SUM(CASE WHEN COALESCE(n.aliquota_ipi, 0) <> 0 THEN n.vlr_ipi_item END),
         SUM(n.valor_reducao_base_calculo), SUM(n.base_desoneracao_icms),
         SUM(n.valor_reducao_base_calculo) + SUM(n.base_desoneracao_icms * n.aliquota_desoneracao_icms / 100)
    FROM telva_fis.v_nota_entrada_icms n
   WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND COALESCE(n.cod_sit, '00') NOT IN ('02', '03', '04', '05')
     AND n.data_saida_entrada >= date_trunc('day', CAST(:DATA_INICIAL AS timestamp))
     AND n.data_saida_entrada < date_trunc('day', CAST(:DATA_FINAL AS timestamp)) + INTERVAL '1 day'
   GROUP BY 1, 2, 3, 4, 5, 6, 7, 8),
#include cat66_comparacao_inicio
         SUM(l.valor_ipi_outras_gia) AS valor_ipi_outras_gia,
         SUM(l.base_calculo_icms) AS base_calculo_icms, SUM(l.valor_icms) AS valor_icms,
         SUM(l.base_calculo_icms_st) AS base_calculo_icms_st, SUM(l.valor_icms_st) AS valor_icms_st,
         SUM(l.vlr_ipi_item) AS vlr_ipi_item, SUM(l.valor_reducao_base_calculo) AS valor_reducao_base_calculo,
         SUM(l.base_calculo_desoneracao_icms) AS base_calculo_desoneracao_icms,
         SUM(l.valor_desoneracao) AS valor_desoneracao,
#include cat66_comparacao_fim
