/*PRG8536*/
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
     AND CAST(greatest(n.data_saida_entrada, n.data_emissao) AS date) BETWEEN mes.primeiro AND mes.ultimo),
saidas AS (
  SELECT n.*
    FROM telva_fis.v_nota_saida_icms n
    CROSS JOIN mes
   WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
     AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND COALESCE(n.isenta_valor_contabil, 0) <> 1
     AND CAST(n.data_emissao AS date) BETWEEN mes.primeiro AND mes.ultimo)
SELECT '010' || telva_fis.valor_declaracao(sum(n.valor_contabil), 17, '24', 'VALOR_CONTABIL') AS valor_contabil,
       '020' || telva_fis.valor_declaracao(sum(CASE WHEN n.conta_imposto THEN n.base_calculo_icms ELSE 0 END), 17, '24', 'BASE_CALCULO') AS base_calculo,
       '030' || telva_fis.valor_declaracao(sum(CASE WHEN n.conta_imposto THEN round(n.valor_icms, 2) ELSE 0 END), 17, '24', 'IMPOSTO_CREDITADO') AS imposto_creditado,
       '040' || telva_fis.valor_declaracao(sum(CASE WHEN n.conta_imposto THEN n.valor_icms_isentas ELSE 0 END), 17, '24', 'ISENTAS') AS isentas,
       '050' || telva_fis.valor_declaracao(sum(CASE WHEN n.valor_icms_outras > 0 THEN n.valor_icms_outras
                            WHEN NOT n.conta_imposto THEN n.valor_contabil ELSE 0 END), 17, '24', 'OUTRAS') AS outras,
       1 AS ordem
  FROM entradas n
UNION ALL
SELECT '060' || telva_fis.valor_declaracao(sum(COALESCE(n.valor_contabil, 0)), 17, '24', 'VALOR_CONTABIL'),
       '070' || telva_fis.valor_declaracao(sum(COALESCE(n.base_calculo_icms, 0)), 17, '24', 'BASE_CALCULO_ICMS'),
       '080' || telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms, 0)), 17, '24', 'VALOR_ICMS'),
       '090' || telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms_isentas, 0)), 17, '24', 'VALOR_ICMS_ISENTAS'),
       '100' || telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms_outras, 0)), 17, '24', 'VALOR_ICMS_OUTRAS'),
       2
  FROM saidas n
 WHERE trim(n.cfop) <> '' AND trim(n.cfop) NOT IN ('1602', '5602') AND to_char(n.data_emissao, 'YYYYMM') > '200212'
 ORDER BY 6
