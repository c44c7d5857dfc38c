/*PRG#8536*/
WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
     mes AS (SELECT make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) AS primeiro,
                    CAST(make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) + interval '1 month - 1 day' AS date) AS ultimo),
saidas AS (
  SELECT n.*
    FROM telva_fis.v_nota_saida_icms n
    CROSS JOIN mes
   WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
     AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND COALESCE(n.isenta_valor_contabil, 0) <> 1
     AND CAST(n.data_emissao AS date) BETWEEN mes.primeiro AND mes.ultimo)
SELECT '50' AS tipo_registro, '50' AS quadro, CASE WHEN GROUPING(n.uf) = 1 THEN 'TT' ELSE rpad(n.uf, 2) END AS sigla_estado,
       telva_fis.valor_declaracao(sum(CASE WHEN (COALESCE(n.tipo_entidade, 'J') IN ('F', 'E') OR upper(COALESCE(n.rg_inscricao, '')) LIKE 'I%') THEN COALESCE(n.valor_contabil, 0) ELSE 0 END), 17, '50', 'VALOR_CONTABIL_NAO_CONTR') AS valor_contabil_nao_contr,
       telva_fis.valor_declaracao(sum(CASE WHEN (COALESCE(n.tipo_entidade, 'J') IN ('F', 'E') OR upper(COALESCE(n.rg_inscricao, '')) LIKE 'I%') THEN 0 ELSE COALESCE(n.valor_contabil, 0) END), 17, '50', 'VALOR_CONTABIL_CONTR') AS valor_contabil_contr,
       telva_fis.valor_declaracao(sum(CASE WHEN (COALESCE(n.tipo_entidade, 'J') IN ('F', 'E') OR upper(COALESCE(n.rg_inscricao, '')) LIKE 'I%') THEN COALESCE(n.base_calculo_icms, 0) ELSE 0 END), 17, '50', 'BASE_CALCULO_NAO_CONTR') AS base_calculo_nao_contr,
       telva_fis.valor_declaracao(sum(CASE WHEN (COALESCE(n.tipo_entidade, 'J') IN ('F', 'E') OR upper(COALESCE(n.rg_inscricao, '')) LIKE 'I%') THEN 0 ELSE COALESCE(n.base_calculo_icms, 0) END), 17, '50', 'BASE_CALCULO_CONTR') AS base_calculo_contr,
       telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms_isentas, 0) + COALESCE(n.valor_icms_outras, 0)), 17, '50', 'OUTRAS') AS outras,
       telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms_st, 0)), 17, '50', 'ICMSST') AS icmsst
  FROM saidas n
 GROUP BY GROUPING SETS ((n.uf), ())
HAVING count(*) > 0
 ORDER BY GROUPING(n.uf), n.uf
