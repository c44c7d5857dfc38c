-- The stock of the previous year per DIEF stock code, in code order: the opening and closing
-- balances of the stock accounts of the code over the company group and the listed branches
-- (scratch key 55), their amount fields, and the amount fields of the totals of all codes but
-- code 3 (the stock of third parties).
WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
     filiais AS (SELECT c.numero AS id FROM telva.clausula_in c WHERE c.chave = 55),
     contas AS (
       SELECT d.codigo_estoque_dief AS codigo, cc.codigo_conta_contabil AS conta
         FROM telva_fis.conta_contabil cc
         JOIN telva_fis.estoque_contas_dief d ON d.codigo_conta_contabil = cc.codigo_conta_contabil
        WHERE cc.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
          AND cc.grupo_contas = '01' AND cc.tipo_classificacao = 'A'),
     partes AS (
       SELECT c.codigo,
              COALESCE((SELECT sum(pkg_conta_contabil.saldo_anterior(c.conta, CAST(:data_inicial AS timestamp),
                                                                     f.id_filial + 1, NULL, NULL, NULL))
                          FROM telva_fis.filial f WHERE f.id_filial IN (SELECT id FROM filiais)), 0)
            + CASE WHEN EXISTS (SELECT 1 FROM filiais WHERE id = 0)
                   THEN pkg_conta_contabil.saldo_anterior(c.conta, CAST(:data_inicial AS timestamp), 1, NULL, NULL, NULL)
                   ELSE 0 END AS anterior,
              COALESCE((SELECT sum(s.total_debito - s.total_credito) FROM telva_fis.saldo_conta s
                         WHERE s.codigo_conta_contabil = c.conta
                           AND CAST(s.data AS date) BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date)
                           AND COALESCE(s.id_filial, 0) IN (SELECT id FROM filiais)), 0) AS movimento
         FROM contas c),
     codigos AS (
       SELECT v.id, v.estoque, COALESCE(sum(p.anterior), 0) AS saldo_anterior,
              COALESCE(sum(p.anterior + p.movimento), 0) AS saldo_atual
         FROM telva_fis.v_estoque_dief v LEFT JOIN partes p ON p.codigo = v.id
        GROUP BY v.id, v.estoque)
SELECT id, estoque AS desc_estoque, saldo_anterior, saldo_atual,
       telva_fis.valor_declaracao(saldo_anterior, 14, '88-14', 'V_VALUE') AS v_value_anterior,
       telva_fis.valor_declaracao(saldo_atual, 14, '88-15', 'V_VALUE') AS v_value_atual,
       telva_fis.valor_declaracao(COALESCE(sum(saldo_anterior) FILTER (WHERE id <> 3) OVER (), 0), 14, '88-14', 'V_TOTAL') AS v_total_anterior,
       telva_fis.valor_declaracao(COALESCE(sum(saldo_atual) FILTER (WHERE id <> 3) OVER (), 0), 14, '88-15', 'V_TOTAL') AS v_total_atual
  FROM codigos
 ORDER BY id
