#include grupo_e_mes
#include saidas_do_mes
-- The month's items summed by registration, state and CFOP first: the registration's and the
-- CFOP's forms then run once a group, not once an item.
,somas AS (
  SELECT n.inscricao_empresa, n.uf, n.cfop, sum(n.valor_contabil) AS valor_contabil,
         sum(n.base_calculo_icms) AS base_calculo_icms, sum(n.valor_icms_isentas) AS valor_icms_isentas,
         sum(n.valor_icms_outras) AS valor_icms_outras
  FROM saidas n
 WHERE COALESCE(n.isenta_valor_contabil, 0) <> 1
 GROUP BY n.inscricao_empresa, n.uf, n.cfop)
SELECT '11' AS tipo_registro, mes.aaaa AS ano_referencia, mes.mm AS mes_referencia,
       telva_fis.inscricao_declaracao(n.inscricao_empresa, 8) AS inscricao_estadual, 'S' AS status,
       CASE upper(COALESCE(n.uf, 'BA')) WHEN 'BA' THEN '0' WHEN 'EX' THEN '2' ELSE '1' END AS numero_detalhamento,
       telva_fis.dma_tipo_saida_cfop(n.cfop) AS tipo_detalhamento,
       telva_fis.valor_declaracao(sum(n.valor_contabil), 12, '11', 'VALOR_CONTABIL') AS valor_contabil,
       telva_fis.valor_declaracao(sum(n.base_calculo_icms), 12, '11', 'BASE_CALCULO') AS base_calculo,
       telva_fis.valor_declaracao(sum(n.valor_icms_isentas), 12, '11', 'ISENTA') AS isenta,
       telva_fis.valor_declaracao(sum(n.valor_icms_outras), 12, '11', 'OUTRA') AS outra
  FROM somas n
  CROSS JOIN mes
 GROUP BY 1, 2, 3, 4, 5, 6, 7
 ORDER BY 4, 6, 7
