/*PROG#8536 */
WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
     mes AS (SELECT make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) AS primeiro,
                    CAST(make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) + interval '1 month - 1 day' AS date) AS ultimo),
entradas AS (
  SELECT n.*, COALESCE(p.imprime_imposto_livros, 1) AS flag, COALESCE(nf.imprime_nota_devolucao, 0) AS devolucao,
         (COALESCE(n.origem, '') <> 'FE' OR COALESCE(p.imprime_imposto_livros, 1) <> 0
          OR COALESCE(nf.imprime_nota_devolucao, 0) <> 0) AS conta_imposto
    FROM telva_fis.v_nota_entrada_icms n
    JOIN telva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
    LEFT JOIN telva_pec.parametros p ON p.codigo_empresa = n.codigo_empresa
    JOIN telva_mat.estado es ON es.uf = n.uf
    CROSS JOIN mes
   WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
     AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND COALESCE(n.isenta_valor_contabil, 0) <> 1
     AND CAST(greatest(n.data_saida_entrada, n.data_emissao) AS date) BETWEEN mes.primeiro AND mes.ultimo)
SELECT '49' AS tipo_registro, '49' AS quadro, CASE WHEN GROUPING(n.uf) = 1 THEN 'TT' ELSE rpad(n.uf, 2) END AS sigla_estado,
       telva_fis.valor_declaracao(sum(n.valor_contabil), 17, '49', 'VALOR_CONTABIL') AS valor_contabil,
       telva_fis.valor_declaracao(sum(CASE WHEN n.conta_imposto THEN round(n.base_calculo_icms, 2) ELSE 0 END), 17, '49', 'VALOR_BASE_CALCULO') AS valor_base_calculo,
       telva_fis.valor_declaracao(sum(CASE WHEN n.conta_imposto THEN round(n.valor_icms_isentas, 2) ELSE 0 END)
          + sum(CASE WHEN n.valor_icms_outras > 0 THEN round(n.valor_icms_outras, 2)
                     WHEN NOT n.conta_imposto THEN round(n.valor_contabil, 2) ELSE 0 END), 17, '49', 'VALOR_OUTRAS') AS valor_outras,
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
