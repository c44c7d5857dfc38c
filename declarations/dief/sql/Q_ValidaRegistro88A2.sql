-- The group as an array and the month as a range of the dates as stored, so that the notes' indexes
-- on company and date find the month's notes of the group alone.
WITH ap AS (SELECT a.* FROM telva_fis.apuracao_icms a WHERE a.id_apuracao_icms = :id_apuracao_icms),
     emp AS (SELECT e.cgc, e.inscricao_estadual FROM telva_fis.empresa e JOIN ap ON ap.codigo_empresa = e.codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
docs AS (
  SELECT n.cfop, n.cpf_cnpj, n.valor_icms_st
    FROM telva_fis.v_nota_entrada_icms n, ap
   WHERE n.codigo_empresa = ANY (ARRAY(SELECT codigo_empresa FROM grupo)) AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND n.data_emissao >= CAST(ap.data_inicial AS date) AND n.data_emissao < CAST(ap.data_final AS date) + 1
  UNION ALL
  SELECT n.cfop, n.cpf_cnpj, n.valor_icms_st
    FROM telva_fis.v_nota_saida_icms n, ap
   WHERE n.codigo_empresa = ANY (ARRAY(SELECT codigo_empresa FROM grupo)) AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND n.data_emissao >= CAST(ap.data_inicial AS date) AND n.data_emissao < CAST(ap.data_final AS date) + 1),
com_st AS (SELECT cpf_cnpj FROM docs GROUP BY cpf_cnpj HAVING sum(COALESCE(valor_icms_st, 0)) > 0)
SELECT DISTINCT trim(d.cfop) AS cfop
  FROM docs d
 WHERE d.cpf_cnpj IN (SELECT cpf_cnpj FROM com_st)
   AND NOT EXISTS (SELECT 1 FROM telva_mat.natureza_operacao o
                    WHERE o.cfop = trim(d.cfop) AND o.operacao_st_dief IS NOT NULL)
 ORDER BY 1
