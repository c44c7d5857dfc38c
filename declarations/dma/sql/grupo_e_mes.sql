-- The companies of the declaring company's group (one CNPJ and state registration), those of
-- them that declare (no branch of another; the declaring company always) and the month (its
-- first day and the first of the next, the bounds its dates are compared with, so that the
-- documents' date indexes serve), opening the WITH list of a record's query.
WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa),
     grupo AS (SELECT e.* FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
     declarantes AS (SELECT g.codigo_empresa FROM grupo g
                      WHERE NOT EXISTS (SELECT 1 FROM telva_fis.filial f WHERE f.codigo_empresa_filial = g.codigo_empresa)
                     UNION SELECT CAST(:codigo_empresa AS integer)),
     mes AS (SELECT make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) AS primeiro,
                    CAST(make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) + INTERVAL '1 month' AS date) AS seguinte,
                    lpad(CAST(:mes AS text), 2, '0') AS mm, lpad(CAST(:ano AS text), 4, '0') AS aaaa)
