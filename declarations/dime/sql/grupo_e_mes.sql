-- The companies of the declaring company's group (one CNPJ and state registration) and the
-- first and last days of the month and the first of the next (the bound its dates are
-- compared with, so that the documents' date indexes serve), opening the WITH list of a
-- record's query.
WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
     mes AS (SELECT make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) AS primeiro,
                    CAST(make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) + interval '1 month - 1 day' AS date) AS ultimo,
                    CAST(make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) + INTERVAL '1 month' AS date) AS seguinte)
