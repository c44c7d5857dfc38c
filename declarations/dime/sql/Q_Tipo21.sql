/*PRG8536*/
WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
     mes AS (SELECT make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) AS primeiro,
                    CAST(make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) + interval '1 month - 1 day' AS date) AS ultimo)
SELECT '21' AS tipo_registro, '00' AS quadro,
       telva_fis.inscricao_declaracao(e.inscricao_estadual, 9) AS inscricao_estadual,
       rpad(COALESCE(e.razao_social, ''), 50) AS razao_social,
       lpad(CAST(:mes AS text), 2, '0') || lpad(CAST(:ano AS text), 4, '0') AS periodo_referencia,
       CAST(:respostas AS text) AS respostas,
       telva_fis.campo_digitos(abs(CAST(:quantidade_trabalhadores AS integer)), 5, '21', 'QUANTIDADE_TRABALHADORES') AS quantidade_trabalhadores
  FROM telva_fis.empresa e
 WHERE e.codigo_empresa = :codigo_empresa
    OR (e.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
        AND NOT EXISTS (SELECT 1 FROM telva_fis.filial f WHERE f.codigo_empresa_filial = e.codigo_empresa))
 ORDER BY e.codigo_empresa
