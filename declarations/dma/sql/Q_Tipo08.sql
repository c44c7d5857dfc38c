/*PRG 8524*/
#include grupo_e_mes
#include entradas_do_mes
-- The month's items summed by registration and state first: the registration's form then runs
-- once a group, not once an item.
,somas AS (
  SELECT n.inscricao_empresa, n.uf, sum(n.valor_contabil) AS valor_contabil,
         sum(CASE WHEN COALESCE(n.origem, '') <> 'FE' OR n.imprime_livros = 1
                  THEN n.base_calculo_icms ELSE 0 END) AS base_icms,
         sum(CASE WHEN n.valor_icms_outras > 0 THEN n.valor_icms_outras
                  WHEN n.origem = 'FE' AND n.imprime_livros = 0
                       AND n.devolucao = 0 THEN n.total_item
                  ELSE 0 END) AS outra,
         sum(n.valor_icms_st) AS valor_icms_st
  FROM entradas n
 WHERE EXISTS (SELECT 1 FROM telva_mat.estado es
                WHERE es.uf = n.uf AND COALESCE(CAST(es.codigo_regiao_uf AS text), '') <> 'DE')
 GROUP BY n.inscricao_empresa, n.uf)
SELECT '08' AS tipo_registro, mes.aaaa AS ano_referencia, mes.mm AS mes_referencia,
       telva_fis.inscricao_declaracao(n.inscricao_empresa, 8) AS inscricao_estadual,
       rpad(COALESCE(n.uf, ''), 2) AS uf,
       telva_fis.valor_declaracao(sum(n.valor_contabil), 12, '08', 'VALOR_CONTABIL') AS valor_contabil,
       telva_fis.valor_declaracao(sum(n.base_icms), 12, '08', 'BASE_ICMS') AS base_icms,
       telva_fis.valor_declaracao(sum(n.outra), 12, '08', 'OUTRA') AS outra,
       '000000000000' AS icms_st_produtos_especificos,
       telva_fis.valor_declaracao(sum(n.valor_icms_st), 12, '08', 'ICMS_ST_OUTROS_PRODUTOS') AS icms_st_outros_produtos
  FROM somas n
  CROSS JOIN mes
 GROUP BY mes.aaaa, mes.mm, telva_fis.inscricao_declaracao(n.inscricao_empresa, 8), n.uf
 ORDER BY 4, 5
