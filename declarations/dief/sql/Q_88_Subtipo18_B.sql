-- "Débito do Imposto" of the DIEF summary of the settlement.
WITH v AS (SELECT d.* FROM (SELECT 1) um
             LEFT JOIN telva_fis.v_apuracao_dief d ON d.id_apuracao_icms = :id_apuracao)
SELECT l.ordem, l.discriminacao, COALESCE(l.valor, 0) AS valor
  FROM v CROSS JOIN LATERAL (VALUES
    (1, 'Por Saídas e/ou Prestação', CAST(v.valor_imposto_icms_debito AS numeric)),
    (2, 'Outros Débitos - Total', CAST(v.outros_debitos_icms AS numeric)),
    (3, '  Saldo Credor Transferido entre Estabelecimento do mesmo Grupo', CAST(0 AS numeric)),
    (4, '  Saldo Credores Transferido para outro Estabelecimento', CAST(0 AS numeric)),
    (5, '', CAST(0 AS numeric)),
    (6, '  Outros Débitos', CAST(v.outros_debitos_icms AS numeric)),
    (7, 'Estornos de Créditos - Total', CAST(v.estornos_credito_icms AS numeric)),
    (8, '  Transferência de Crédito Cheque Moradia', CAST(0 AS numeric)),
    (9, '  Outros Estornos de Créditos', CAST(v.estornos_credito_icms AS numeric)),
    (10, '', CAST(v.total_debito_imposto_icms AS numeric))
  ) l (ordem, discriminacao, valor)
 ORDER BY l.ordem
