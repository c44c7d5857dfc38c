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
SELECT '23' AS tipo_registro, '02' AS quadro,
       -- the layout reads the first 4 characters of the CFOP
       lpad(CAST(CAST(substr(trim(n.cfop), 1, 4) AS integer) AS text), 5, '0') AS cfop,
       telva_fis.valor_declaracao(sum(COALESCE(n.valor_contabil, 0)), 17, '23', 'VALOR_CONTABIL') AS valor_contabil,
       telva_fis.valor_declaracao(sum(COALESCE(n.base_calculo_icms, 0)), 17, '23', 'BASE_CALCULO') AS base_calculo,
       telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms, 0)), 17, '23', 'IMPOSTO_DEBITADO') AS imposto_debitado,
       telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms_isentas, 0)), 17, '23', 'ISENTAS') AS isentas,
       telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms_outras, 0)), 17, '23', 'OUTRAS') AS outras
  FROM saidas n
 WHERE trim(n.cfop) <> '' AND trim(n.cfop) NOT IN ('1602', '5602') AND to_char(n.data_emissao, 'YYYYMM') > '200212'
 GROUP BY trim(n.cfop), n.codigo_empresa
 ORDER BY trim(n.cfop), n.codigo_empresa
