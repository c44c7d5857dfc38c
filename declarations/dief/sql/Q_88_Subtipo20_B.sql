-- "Apuração do Imposto" of the DIEF summary of the settlement.
WITH v AS (SELECT d.* FROM (SELECT 1) um
             LEFT JOIN telva_fis.v_apuracao_dief d ON d.id_apuracao_icms = :id_apuracao)
SELECT l.ordem, l.discriminacao, COALESCE(l.valor, 0) AS valor
  FROM v CROSS JOIN LATERAL (VALUES
    (1, 'Saldo Devedor', CAST(v.saldo_devedor_icms AS numeric)),
    (2, 'Deduções', CAST(v.deducao_icms AS numeric)),
    (3, '  Incentivo Fiscal a Projetos Culturais', CAST(0 AS numeric)),
    (4, '', CAST(0 AS numeric)),
    (5, '  Outras Deduções', CAST(0 AS numeric)),
    (6, 'Subtotal', CAST(COALESCE(v.saldo_devedor_icms, 0) - COALESCE(v.deducao_icms, 0) AS numeric)),
    (7, 'Lei 6.489/2002', CAST(0 AS numeric)),
    (8, 'ICMS a Recolher', CAST(v.imposto_recolher_icms AS numeric)),
    (9, 'Saldo Credor a Transferir', CAST(v.saldocr_trans_seguinte_icms AS numeric))
  ) l (ordem, discriminacao, valor)
 ORDER BY l.ordem
