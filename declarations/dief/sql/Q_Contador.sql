WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa)
SELECT c.contador_nome, c.contador_cpf, c.contador_crc, c.contador_e_mail AS contador_email, c.contador_fone,
       c.contador_uf
  FROM telva_fis.configuracao_exercicio c
  JOIN telva_fis.empresa e ON e.codigo_empresa = c.codigo_empresa
  CROSS JOIN emp
 WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)
   AND NOT EXISTS (SELECT 1 FROM telva_fis.filial f WHERE f.codigo_empresa_filial = e.codigo_empresa)
   AND extract(year FROM c.data_inicio) BETWEEN extract(year FROM CAST(:dt_inicial AS date))
                                            AND extract(year FROM CAST(:dt_final AS date))
 ORDER BY c.data_inicio DESC
 LIMIT 1
