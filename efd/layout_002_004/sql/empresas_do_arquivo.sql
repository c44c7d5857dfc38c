-- The companies of the file (codigo_empresa), as the run lists them under key 1.
SELECT DISTINCT CAST(c.numero AS integer) FROM telva.clausula_in c WHERE c.chave = 1
