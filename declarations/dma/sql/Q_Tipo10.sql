/*PRG 8524*/
#include grupo_e_mes
-- The month's items summed by registration, state and CFOP first: the registration's and the
-- CFOP's forms then run once a group, not once an item.
,somas AS (
  SELECT n.inscricao_empresa, n.uf, n.cfop, sum(n.valor_contabil) AS valor_contabil,
         sum(CASE WHEN COALESCE(n.origem, '') <> 'FE' OR COALESCE(p.imprime_imposto_livros, 1) <> 0
                   OR COALESCE(nf.imprime_nota_devolucao, 0) <> 0 THEN n.base_calculo_icms ELSE 0 END) AS base_calculo,
         sum(CASE WHEN COALESCE(n.origem, '') <> 'FE' OR COALESCE(p.imprime_imposto_livros, 1) <> 0
                   OR COALESCE(nf.imprime_nota_devolucao, 0) <> 0 THEN n.valor_icms_isentas ELSE 0 END) AS isenta,
         sum(CASE WHEN COALESCE(n.origem, '') <> 'FE' OR COALESCE(p.imprime_imposto_livros, 1) <> 0
                   OR COALESCE(nf.imprime_nota_devolucao, 0) <> 0 THEN n.valor_icms_outras ELSE 0 END) AS outra
  FROM telva_fis.v_nota_entrada_icms n
  JOIN telva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
  LEFT JOIN telva_pec.parametros p ON p.codigo_empresa = n.codigo_empresa
  CROSS JOIN mes
 WHERE n.codigo_empresa = ANY (ARRAY(SELECT codigo_empresa FROM grupo))
   AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
   AND COALESCE(n.isenta_valor_contabil, 0) <> 1
   AND (n.data_emissao >= mes.primeiro AND n.data_emissao < mes.seguinte
        OR n.data_saida_entrada >= mes.primeiro AND n.data_saida_entrada < mes.seguinte)
   AND greatest(n.data_saida_entrada, n.data_emissao) < mes.seguinte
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
