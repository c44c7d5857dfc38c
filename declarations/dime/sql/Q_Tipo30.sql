/*8536*/
WITH v AS (SELECT a.total_debito AS d, a.total_credito AS c, COALESCE(CAST(:dcip AS numeric), 0) AS p,
                  a.imposto_recolher, a.saldo_credor_transportar
             FROM telva_fis.apuracao_icms a WHERE a.id_apuracao_icms = :id_apuracao_icms)
SELECT '010' || telva_fis.valor_declaracao(COALESCE(d, 0), 17, '30', 'SUBTOTAL_DEBITOS') AS subtotal_debitos,
       '040' || telva_fis.valor_declaracao(COALESCE(d, 0), 17, '30', 'TOTAL_DEBITOS') AS total_debitos,
       '075' || telva_fis.valor_declaracao(p, 17, '30', 'CREDITO_DCIP') AS credito_dcip,
       '050' || telva_fis.valor_declaracao(COALESCE(c, 0), 17, '30', 'SUBTOTAL_CREDITOS') AS subtotal_creditos,
       '080' || telva_fis.valor_declaracao(COALESCE(c, 0) + p, 17, '30', 'TOTAL_CREDITOS') AS total_creditos,
       '120' || telva_fis.valor_declaracao(COALESCE(d - p - c, 0), 17, '30', 'SALDO_DEVEDOR') AS saldo_devedor,
       '999' || telva_fis.valor_declaracao(COALESCE(imposto_recolher, 0) - p, 17, '30', 'IMPOSTO_RECOLHER') AS imposto_recolher,
       '140' || telva_fis.valor_declaracao(COALESCE(c + p - d, 0), 17, '30', 'SALDO_CREDOR') AS saldo_credor,
       '190' || telva_fis.valor_declaracao(COALESCE(c + p - d, 0), 17, '30', 'SALDO_CREDOR_OUTROS_CREDITOS') AS saldo_credor_outros_creditos,
       '998' || telva_fis.valor_declaracao(CASE WHEN COALESCE(saldo_credor_transportar, 0) = 0 THEN 0 ELSE saldo_credor_transportar + p END, 17, '30', 'SALDO_CREDOR_TRANSPORTAR')
         AS saldo_credor_transportar
  FROM v
