WITH ap AS (SELECT a.* FROM telva_fis.apuracao_icms a WHERE a.id_apuracao_icms = :id_apuracao_icms),
     emp AS (SELECT e.cgc, e.inscricao_estadual FROM telva_fis.empresa e JOIN ap ON ap.codigo_empresa = e.codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
docs AS (
  SELECT n.cfop, n.cpf_cnpj, n.valor_icms_st
    FROM telva_fis.v_nota_entrada_icms n, ap
   WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM grupo) AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND CAST(n.data_emissao AS date) BETWEEN CAST(ap.data_inicial AS date) AND CAST(ap.data_final AS date)
  UNION ALL
  SELECT n.cfop, n.cpf_cnpj, n.valor_icms_st
    FROM telva_fis.v_nota_saida_icms n, ap
   WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM grupo) AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND CAST(n.data_emissao AS date) BETWEEN CAST(ap.data_inicial AS date) AND CAST(ap.data_final AS date)),
com_st AS (SELECT cpf_cnpj FROM docs GROUP BY cpf_cnpj HAVING sum(COALESCE(valor_icms_st, 0)) > 0)
SELECT DISTINCT trim(d.cfop) AS cfop
  FROM docs d
 WHERE d.cpf_cnpj IN (SELECT cpf_cnpj FROM com_st)
   AND NOT EXISTS (SELECT 1 FROM telva_mat.natureza_operacao o
                    WHERE o.cfop = trim(d.cfop) AND o.operacao_st_dief IS NOT NULL)
 ORDER BY 1
