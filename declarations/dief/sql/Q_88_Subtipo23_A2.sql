-- The group as an array and the month as a range of the dates as stored, so that the notes' indexes
-- on company and date find the month's notes of the group alone.
WITH ap AS (SELECT a.* FROM telva_fis.apuracao_icms a WHERE a.id_apuracao_icms = :id_apuracao_icms),
     emp AS (SELECT e.cgc, e.inscricao_estadual FROM telva_fis.empresa e JOIN ap ON ap.codigo_empresa = e.codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
municipio AS (
  -- The city of the settlement company, reached as in record 88-10.
  SELECT COALESCE(ci.codigo_gia, 0) AS codigo_gia
    FROM ap JOIN telva_fis.empresa e ON e.codigo_empresa = ap.codigo_empresa
    LEFT JOIN telva_fin.cep cp ON cp.cep = e.cep
    LEFT JOIN telva_fin.cidade ci ON ci.id_cidade = cp.id_cidade),
ab AS (
  SELECT '1' AS natureza, CASE WHEN n.tipo_natureza = 'FE' THEN '2' ELSE '1' END AS tipo_operacao,
         n.operacao_st_dief, CASE WHEN n.tipo_entidade = 'F' THEN '   ' || translate(COALESCE(n.cpf_cnpj, ''), '.-', '')
            ELSE translate(COALESCE(n.cpf_cnpj, ''), './-', '') END AS participante, upper(n.uf) AS uf, '000000' AS municipio,
         n.valor_contabil,
         CASE WHEN (n.tipo_natureza = 'DE' AND n.operacao_st_dief = '1')
                OR (n.tipo_natureza = 'FE' AND n.operacao_st_dief IN ('1', '2', '4'))
              THEN n.valor_icms_st ELSE 0 END AS st
    FROM telva_fis.v_nota_entrada_icms n, ap
   WHERE n.codigo_empresa = ANY (ARRAY(SELECT codigo_empresa FROM grupo))
     AND n.operacao_st_dief IS NOT NULL AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND n.data_saida_entrada >= CAST(ap.data_inicial AS date) AND n.data_saida_entrada < CAST(ap.data_final AS date) + 1
     AND ((n.tipo_natureza = 'DE' AND n.operacao_st_dief <> '2') OR n.tipo_natureza = 'FE')),
c AS (
  SELECT '2' AS natureza, '1' AS tipo_operacao, n.operacao_st_dief, CASE WHEN n.tipo_entidade = 'F' THEN '   ' || translate(COALESCE(n.cpf_cnpj, ''), '.-', '')
            ELSE translate(COALESCE(n.cpf_cnpj, ''), './-', '') END AS participante, upper(n.uf) AS uf,
         CASE WHEN upper(n.uf) IN ('PA', 'EX') THEN telva_fis.campo_digitos(COALESCE(n.codigo_gia, 0), 6, '88-23', 'V_COD_MUNICIPIO')
              ELSE (SELECT telva_fis.campo_digitos(m.codigo_gia, 6, '88-23', 'V_COD_MUNICIPIO') FROM municipio m) END AS municipio,
         n.valor_contabil, CASE WHEN n.operacao_st_dief = '1' THEN n.valor_icms_st ELSE 0 END AS st
    FROM telva_fis.v_nota_saida_icms n, ap
   WHERE n.codigo_empresa = ANY (ARRAY(SELECT codigo_empresa FROM grupo))
     AND n.operacao_st_dief IS NOT NULL AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND n.data_emissao >= CAST(ap.data_inicial AS date) AND n.data_emissao < CAST(ap.data_final AS date) + 1
     AND n.tipo_natureza = 'DE'),
linhas AS (SELECT 1 AS parte, * FROM ab UNION ALL SELECT 2, * FROM c)
SELECT '88' AS v_tipo, '23' AS v_subtipo, natureza AS v_natureza, tipo_operacao AS v_tipo_operacao,
       operacao_st_dief AS v_n_operacao, telva_fis.campo_numero_texto(participante, 14, '88-23', 'V_CPFCNPJ', ' ', true) AS v_cpfcnpj, rpad(COALESCE(uf, ''), 2) AS v_uf,
       telva_fis.valor_declaracao(sum(valor_contabil), 14, '88-23', 'V_VALOR_CONTABIL') AS v_valor_contabil, telva_fis.valor_declaracao(sum(st), 14, '88-23', 'V_VALOR_ICMS_ST') AS v_valor_icms_st, municipio AS v_cod_municipio
  FROM linhas
 GROUP BY parte, natureza, tipo_operacao, operacao_st_dief, participante, uf, municipio
 ORDER BY parte, participante, operacao_st_dief
