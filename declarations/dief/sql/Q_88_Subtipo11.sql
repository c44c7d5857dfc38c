-- The group as an array and the month as a range of the dates as stored, so that the notes' indexes
-- on company and date find the month's notes of the group alone.
WITH ap AS (SELECT a.* FROM telva_fis.apuracao_icms a WHERE a.id_apuracao_icms = :id_apuracao_icms),
     emp AS (SELECT e.cgc, e.inscricao_estadual FROM telva_fis.empresa e JOIN ap ON ap.codigo_empresa = e.codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
entradas AS (
  SELECT n.cfop, sum(n.valor_contabil) AS contabil, sum(n.base_calculo_icms) AS base, sum(n.valor_icms) AS icms,
         sum(n.valor_icms_isentas) AS isentas, sum(n.valor_icms_outras) AS outras
    FROM telva_fis.v_nota_entrada_icms n, ap
   WHERE n.codigo_empresa = ANY (ARRAY(SELECT codigo_empresa FROM grupo))
     AND n.data_saida_entrada >= CAST(ap.data_inicial AS date) AND n.data_saida_entrada < CAST(ap.data_final AS date) + 1
     AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
   GROUP BY n.cfop),
saidas AS (
  SELECT n.cfop, sum(n.valor_contabil) AS contabil, sum(n.base_calculo_icms) AS base, sum(n.valor_icms) AS icms,
         sum(n.valor_icms_isentas) AS isentas, sum(n.valor_icms_outras) AS outras
    FROM telva_fis.v_nota_saida_icms n, ap
   WHERE n.codigo_empresa = ANY (ARRAY(SELECT codigo_empresa FROM grupo))
     AND n.data_emissao >= CAST(ap.data_inicial AS date) AND n.data_emissao < CAST(ap.data_final AS date) + 1
     AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
   GROUP BY n.cfop),
linhas AS (SELECT 1 AS bloco, * FROM entradas UNION ALL SELECT 2, * FROM saidas)
SELECT '88' AS tipo, '11' AS subtipo, telva_fis.campo_numero_texto(replace(l.cfop, ',', ''), 4, '88-11', 'V_CFOP') AS v_cfop,
       telva_fis.valor_declaracao(l.contabil, 14, '88-11', 'V_CONTABIL') AS v_contabil, telva_fis.valor_declaracao(l.base, 14, '88-11', 'V_BASE_CALCULO') AS v_base_calculo, telva_fis.valor_declaracao(l.icms, 14, '88-11', 'V_IMPOSTO') AS v_imposto,
       telva_fis.valor_declaracao(l.isentas, 14, '88-11', 'V_ISENTAS') AS v_isentas, telva_fis.valor_declaracao(l.outras, 14, '88-11', 'V_OUTRAS') AS v_outras
  FROM linhas l
 ORDER BY l.bloco, l.cfop
