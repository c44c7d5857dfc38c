/* CAT 66 comparison of the periods exits, per document, date, CST, CFOP and rate: the values of
   the document summary registers beside those the state declaration takes (lines whose
   declaration sums add up to 0 left out), and how many CAT 66 adjustments are stored for the
   line (consolidated companies). */
WITH empresas AS (SELECT e.codigo_empresa FROM pkg_apuracao_icms.empresas_consolidadas(CAST(:CODIGO_EMPRESA AS numeric), 1) AS e(codigo_empresa)),
sp AS (SELECT COALESCE((SELECT trim(uf) FROM telva_fis.empresa WHERE codigo_empresa = :CODIGO_EMPRESA), '') = 'SP' AS sp),
linhas AS (
  SELECT n.codigo_empresa, n.id_nota_fiscal, n.documento, n.serie, n.data_saida_entrada,
         lpad(COALESCE(NULLIF(trim(n.cst_icms), ''), '0'), 3, '0') AS cst_icms, lpad(trim(n.cfop), 4, '0') AS cfop,
         COALESCE(n.aliquota_icms, 0) AS aliquota_icms, SUM(n.valor_contabil) AS valor_contabil,
         0 AS base_calculo_gia, 0 AS valor_icms_gia, 0 AS valor_icms_isentas_gia, 0 AS outras_gia,
         0 AS imp_ret_substituto_st_gia, 0 AS valor_icms_st_substituido_gia, 0 AS valor_ipi_outros_gia,
         SUM(n.base_calculo_icms) AS base_calculo_icms, SUM(n.valor_icms) AS valor_icms,
         SUM(n.base_calculo_icms_st) AS base_calculo_icms_st, SUM(n.valor_icms_st) AS valor_icms_st,
         SUM(n.vlr_ipi_item) AS vlr_ipi_item, SUM(n.valor_reducao_base_calculo) AS valor_reducao
    FROM telva_fis.v_nota_saida_icms n
   WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND COALESCE(n.cod_sit, '00') NOT IN ('02', '03', '04', '05')
     AND n.data_saida_entrada >= date_trunc('day', CAST(:DATA_INICIAL AS timestamp))
     AND n.data_saida_entrada < date_trunc('day', CAST(:DATA_FINAL AS timestamp)) + INTERVAL '1 day'
   GROUP BY 1, 2, 3, 4, 5, 6, 7, 8
  UNION ALL
  SELECT * FROM (
    SELECT n.codigo_empresa, n.id_nota_fiscal, n.documento, n.serie, n.data_saida_entrada,
           lpad(COALESCE(NULLIF(trim(n.cst_icms), ''), '0'), 3, '0'), lpad(trim(n.cfop), 4, '0'),
           COALESCE(n.aliquota_icms, 0), SUM(n.valor_contabil) AS valor_contabil,
           SUM(n.base_calculo_icms) AS b, SUM(n.valor_icms) AS v, SUM(n.valor_icms_isentas) AS i,
           SUM(n.valor_icms_outras) AS o, SUM(n.valor_icms_st) AS s, 0, SUM(n.vlr_ipi_item),
           0, 0, 0, 0, 0, 0
      FROM telva_fis.v_nota_saida_icms n
      JOIN telva_mat.estado u ON u.uf = n.uf, sp
     WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
       AND n.data_emissao >= date_trunc('day', CAST(:DATA_INICIAL AS timestamp))
       AND n.data_emissao < date_trunc('day', CAST(:DATA_FINAL AS timestamp)) + INTERVAL '1 day'
       AND COALESCE(n.situacao_nfe, ' ') NOT IN ('C', 'G') AND COALESCE(n.isenta_valor_contabil, 0) <> 1
       AND NULLIF(trim(n.cfop), '') IS NOT NULL AND trim(n.cfop) NOT IN ('1602', '5602') AND (sp.sp OR trim(n.cfop) <> '5927')
       AND (NOT (trim(n.cfop) ~ '^[26][0-9]{3}$' AND trim(n.cfop) NOT IN ('2000', '6000'))
            OR COALESCE(u.codigo_uf_gia, 0) NOT IN (9, 11, 26))
     GROUP BY 1, 2, 3, 4, 5, 6, 7, 8) gia
   WHERE COALESCE(gia.valor_contabil, 0) + COALESCE(gia.b, 0) + COALESCE(gia.v, 0) + COALESCE(gia.i, 0)
         + COALESCE(gia.o, 0) + COALESCE(gia.s, 0) <> 0),
#include cat66_comparacao_inicio
         SUM(l.valor_ipi_outros_gia) AS valor_ipi_outros_gia,
         SUM(l.base_calculo_icms) AS base_calculo_icms, SUM(l.valor_icms) AS valor_icms,
         SUM(l.base_calculo_icms_st) AS base_calculo_icms_st, SUM(l.valor_icms_st) AS valor_icms_st,
         SUM(l.vlr_ipi_item) AS vlr_ipi_item, SUM(l.valor_reducao) AS valor_reducao,
#include cat66_comparacao_fim
