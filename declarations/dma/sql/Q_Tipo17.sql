WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa),
     grupo AS (SELECT e.* FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
     declarantes AS (SELECT g.codigo_empresa FROM grupo g
                      WHERE NOT EXISTS (SELECT 1 FROM telva_fis.filial f WHERE f.codigo_empresa_filial = g.codigo_empresa)
                     UNION SELECT CAST(:codigo_empresa AS integer)),
     mes AS (SELECT make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) AS primeiro,
                    lpad(CAST(:mes AS text), 2, '0') AS mm, lpad(CAST(:ano AS text), 4, '0') AS aaaa)
SELECT '17' AS tipo_registro, mes.aaaa AS ano_referencia, mes.mm AS mes_referencia,
       telva_fis.inscricao_declaracao(e.inscricao_estadual, 8) AS inscricao_estadual,
       '000000' AS numero_empregados, '0000000' AS kwh_consumidos, '00000000000' AS valor_recolhido_cofins,
       '000000000000' AS valor_icms_ativo_7, '000000000000' AS valor_icms_ativo_12,
       '000000000000' AS valor_icms_ativo_17, '000000000000' AS valor_icms_uso_7,
       '000000000000' AS valor_icms_uso_12
  FROM declarantes d
  JOIN telva_fis.empresa e ON e.codigo_empresa = d.codigo_empresa
  CROSS JOIN mes
 ORDER BY e.codigo_empresa
