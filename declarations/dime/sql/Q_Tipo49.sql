/*PROG#8536 */
#include grupo_e_mes
#include entradas_do_mes
SELECT '49' AS tipo_registro, '49' AS quadro, CASE WHEN GROUPING(n.uf) = 1 THEN 'TT' ELSE rpad(n.uf, 2) END AS sigla_estado,
       telva_fis.valor_declaracao(sum(n.valor_contabil), 17, '49', 'VALOR_CONTABIL') AS valor_contabil,
       telva_fis.valor_declaracao(sum(CASE WHEN n.conta_imposto THEN n.base_calculo_icms_arred ELSE 0 END), 17, '49', 'VALOR_BASE_CALCULO') AS valor_base_calculo,
       telva_fis.valor_declaracao(sum(CASE WHEN n.conta_imposto THEN n.valor_icms_isentas_arred ELSE 0 END)
          + sum(CASE WHEN n.valor_icms_outras > 0 THEN n.valor_icms_outras_arred
                     WHEN NOT n.conta_imposto THEN n.valor_contabil_arred ELSE 0 END), 17, '49', 'VALOR_OUTRAS') AS valor_outras,
       telva_fis.valor_declaracao(sum(CASE WHEN (trim(n.cfop) ~ '^[0-9]+$' AND (CAST(trim(n.cfop) AS integer) BETWEEN 1250 AND 1257 OR CAST(trim(n.cfop) AS integer) BETWEEN 2250 AND 2257
            OR CAST(trim(n.cfop) AS integer) IN (3250, 3251, 1651, 1652, 1653, 2651, 2652, 2653)
            OR CAST(trim(n.cfop) AS integer) BETWEEN 1658 AND 1664 OR CAST(trim(n.cfop) AS integer) BETWEEN 2658 AND 2664)) THEN n.valor_icms_st ELSE 0 END), 17, '49', 'VALOR_SUBST_TRIB_PETR_ENERGIA') AS valor_subst_trib_petr_energia,
       telva_fis.valor_declaracao(sum(CASE WHEN (trim(n.cfop) ~ '^[0-9]+$' AND (CAST(trim(n.cfop) AS integer) BETWEEN 1250 AND 1257 OR CAST(trim(n.cfop) AS integer) BETWEEN 2250 AND 2257
            OR CAST(trim(n.cfop) AS integer) IN (3250, 3251, 1651, 1652, 1653, 2651, 2652, 2653)
            OR CAST(trim(n.cfop) AS integer) BETWEEN 1658 AND 1664 OR CAST(trim(n.cfop) AS integer) BETWEEN 2658 AND 2664)) THEN 0 ELSE n.valor_icms_st END), 17, '49', 'VALOR_SUBST_OUTROS_PROD') AS valor_subst_outros_prod
  FROM entradas n
 GROUP BY GROUPING SETS ((n.uf), ())
HAVING count(*) > 0
 ORDER BY GROUPING(n.uf), n.uf
