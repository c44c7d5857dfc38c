WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa),
     grupo AS (SELECT e.* FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
     declarantes AS (SELECT g.codigo_empresa FROM grupo g
                      WHERE NOT EXISTS (SELECT 1 FROM telva_fis.filial f WHERE f.codigo_empresa_filial = g.codigo_empresa)
                     UNION SELECT CAST(:codigo_empresa AS integer)),
     mes AS (SELECT make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) AS primeiro,
                    lpad(CAST(:mes AS text), 2, '0') AS mm, lpad(CAST(:ano AS text), 4, '0') AS aaaa)
SELECT '11' AS tipo_registro, mes.aaaa AS ano_referencia, mes.mm AS mes_referencia,
       telva_fis.inscricao_declaracao(n.inscricao_empresa, 8) AS inscricao_estadual, 'S' AS status,
       CASE upper(COALESCE(n.uf, 'BA')) WHEN 'BA' THEN '0' WHEN 'EX' THEN '2' ELSE '1' END AS numero_detalhamento,
       telva_fis.dma_tipo_saida_cfop(n.cfop) AS tipo_detalhamento,
       telva_fis.valor_declaracao(sum(n.valor_contabil), 12, '11', 'VALOR_CONTABIL') AS valor_contabil,
       telva_fis.valor_declaracao(sum(n.base_calculo_icms), 12, '11', 'BASE_CALCULO') AS base_calculo,
       telva_fis.valor_declaracao(sum(n.valor_icms_isentas), 12, '11', 'ISENTA') AS isenta,
       telva_fis.valor_declaracao(sum(n.valor_icms_outras), 12, '11', 'OUTRA') AS outra
  FROM telva_fis.v_nota_saida_icms n
  CROSS JOIN mes
 WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
   AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
   AND COALESCE(n.isenta_valor_contabil, 0) <> 1
   AND to_char(n.data_emissao, 'MMYYYY') = mes.mm || mes.aaaa
 GROUP BY 1, 2, 3, 4, 5, 6, 7
 ORDER BY 4, 6, 7
