-- The expenses of the previous year per DIEF expense code, in code order: the closing balance of
-- the expense accounts of the code over the company group and the listed branches (scratch key
-- 55), its amount field and the amount field of the total of all codes. A code without
-- accounts has 0.
WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)),
     filiais AS (SELECT c.numero AS id FROM telva.clausula_in c WHERE c.chave = 55),
     contas AS (
       SELECT d.codigo_despesa_dief AS codigo, cc.codigo_conta_contabil AS conta
         FROM telva_fis.conta_contabil cc
         JOIN telva_fis.despesas_contas_dief d ON d.codigo_conta_contabil = cc.codigo_conta_contabil
        WHERE cc.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
          AND cc.grupo_contas = '04' AND cc.tipo_classificacao IN ('D', 'C')),
     saldos AS (
       SELECT c.codigo,
              COALESCE((SELECT sum(pkg_conta_contabil.saldo_anterior(c.conta, CAST(:data_inicial AS timestamp),
                                                                     f.id_filial + 1, NULL, NULL, NULL))
                          FROM telva_fis.filial f WHERE f.id_filial IN (SELECT id FROM filiais)), 0)
            + CASE WHEN EXISTS (SELECT 1 FROM filiais WHERE id = 0)
                   THEN pkg_conta_contabil.saldo_anterior(c.conta, CAST(:data_inicial AS timestamp), 1, NULL, NULL, NULL)
                   ELSE 0 END
            + COALESCE((SELECT sum(s.total_debito - s.total_credito) FROM telva_fis.saldo_conta s
                         WHERE s.codigo_conta_contabil = c.conta
                           AND CAST(s.data AS date) BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date)
                           AND COALESCE(s.id_filial, 0) IN (SELECT id FROM filiais)), 0) AS saldo_atual
         FROM contas c),
     codigos AS (
       SELECT v.id, v.despesa, COALESCE(sum(s.saldo_atual), 0) AS saldo_atual
         FROM telva_fis.v_despesas_dief v LEFT JOIN saldos s ON s.codigo = v.id
        GROUP BY v.id, v.despesa)
SELECT id, despesa AS desc_despesa, saldo_atual,
       telva_fis.valor_declaracao(saldo_atual, 14, '88-13', 'V_VALUE') AS v_value,
       telva_fis.valor_declaracao(sum(saldo_atual) OVER (), 14, '88-13', 'V_TOTAL') AS v_total
  FROM codigos
 ORDER BY id
