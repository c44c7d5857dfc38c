/*PRG 8524*/
#include grupo_e_mes
#include entradas_do_mes
-- The month's items summed by registration, state and CFOP first: the registration's and the
-- CFOP's forms then run once a group, not once an item.
,somas AS (
  SELECT n.inscricao_empresa, n.uf, n.cfop, sum(n.valor_contabil) AS valor_contabil,
         sum(CASE WHEN COALESCE(n.origem, '') <> 'FE' OR n.imprime_livros <> 0
                   OR n.devolucao <> 0 THEN n.base_calculo_icms ELSE 0 END) AS base_calculo,
         sum(CASE WHEN COALESCE(n.origem, '') <> 'FE' OR n.imprime_livros <> 0
                   OR n.devolucao <> 0 THEN n.valor_icms_isentas ELSE 0 END) AS isenta,
         sum(CASE WHEN COALESCE(n.origem, '') <> 'FE' OR n.imprime_livros <> 0
                   OR n.devolucao <> 0 THEN n.valor_icms_outras ELSE 0 END) AS outra
  FROM entradas n
 WHERE COALESCE(n.isenta_valor_contabil, 0) <> 1
 GROUP BY n.inscricao_empresa, n.uf, n.cfop)
SELECT '10' AS tipo_registro, mes.aaaa AS ano_referencia, mes.mm AS mes_referencia,
       telva_fis.inscricao_declaracao(n.inscricao_empresa, 8) AS inscricao_estadual, 'E' AS status,
       CASE upper(COALESCE(n.uf, '')) WHEN 'BA' THEN '0' WHEN 'EX' THEN '2' ELSE '1' END AS numero_detalhamento,
       telva_fis.dma_tipo_entrada_cfop(n.cfop) AS tipo_detalhamento,
       telva_fis.valor_declaracao(sum(n.valor_contabil), 12, '10', 'VALOR_CONTABIL') AS valor_contabil,
       telva_fis.valor_declaracao(sum(n.base_calculo), 12, '10', 'BASE_CALCULO') AS base_calculo,
       telva_fis.valor_declaracao(sum(n.isenta), 12, '10', 'ISENTA') AS isenta,
       telva_fis.valor_declaracao(sum(n.outra), 12, '10', 'OUTRA') AS outra
  FROM somas n
  CROSS JOIN mes
 GROUP BY 1, 2, 3, 4, 5, 6, 7
 ORDER BY 4, 6, 7
