/*PRG8536*/
WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
     mes AS (SELECT make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) AS primeiro,
                    CAST(make_date(CAST(:ano AS integer), CAST(:mes AS integer), 1) + interval '1 month - 1 day' AS date) AS ultimo),
entradas AS (
  SELECT n.*, COALESCE(p.imprime_imposto_livros, 1) AS flag, COALESCE(nf.imprime_nota_devolucao, 0) AS devolucao,
         (COALESCE(n.origem, '') <> 'FE' OR COALESCE(p.imprime_imposto_livros, 1) <> 0
          OR COALESCE(nf.imprime_nota_devolucao, 0) <> 0) AS conta_imposto
    FROM telva_fis.v_nota_entrada_icms n
    JOIN telva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
    LEFT JOIN telva_pec.parametros p ON p.codigo_empresa = n.codigo_empresa
    JOIN telva_mat.estado es ON es.uf = n.uf
    CROSS JOIN mes
   WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
     AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND COALESCE(n.isenta_valor_contabil, 0) <> 1
     AND CAST(greatest(n.data_saida_entrada, n.data_emissao) AS date) BETWEEN mes.primeiro AND mes.ultimo)
SELECT '22' AS tipo_registro, '01' AS quadro,
       -- the layout reads the first 4 characters of the CFOP
       lpad(CAST(CAST(substr(trim(n.cfop), 1, 4) AS integer) AS text), 5, '0') AS codigo_natureza_operacao,
       telva_fis.valor_declaracao(sum(n.valor_contabil), 17, '22', 'VALOR_CONTABIL') AS valor_contabil,
       telva_fis.valor_declaracao(sum(CASE WHEN n.conta_imposto THEN n.base_calculo_icms ELSE 0 END), 17, '22', 'BASE_CALCULO') AS base_calculo,
       telva_fis.valor_declaracao(sum(CASE WHEN n.conta_imposto THEN round(n.valor_icms, 2) ELSE 0 END), 17, '22', 'IMPOSTO_CREDITADO') AS imposto_creditado,
       telva_fis.valor_declaracao(sum(n.valor_icms_isentas), 17, '22', 'ISENTAS') AS isentas,
       telva_fis.valor_declaracao(sum(n.valor_icms_outras), 17, '22', 'OUTRAS') AS outras
  FROM entradas n
 WHERE trim(n.cfop) <> ''
 GROUP BY n.codigo_empresa, trim(n.cfop)
 ORDER BY n.codigo_empresa, trim(n.cfop)
