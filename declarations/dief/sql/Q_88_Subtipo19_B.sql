-- "Créditos do Imposto" of the DIEF summary of the settlement.
WITH v AS (SELECT d.* FROM (SELECT 1) um
             LEFT JOIN telva_fis.v_apuracao_dief d ON d.id_apuracao_icms = :id_apuracao)
SELECT l.ordem, l.discriminacao, COALESCE(l.valor, 0) AS valor
  FROM v CROSS JOIN LATERAL (VALUES
    (1, 'Por Entradas e/ou Aquisições', CAST(v.valor_imposto_icms_credito AS numeric)),
    (2, 'Estorno de Débitos', CAST(v.estornos_debito_icms AS numeric)),
    (3, 'Outros Crédito - Total', CAST(v.outros_credito_icms AS numeric)),
    (4, '  Crédito Presumido - Total', CAST(0 AS numeric)),
    (5, '    Incentivo Fiscal', CAST(0 AS numeric)),
    (6, '    Outros Créditos Presumidos', CAST(0 AS numeric)),
    (7, '  Crédito do Ativo Imobilizado', CAST(0 AS numeric)),
    (8, '  Crédito Cheque Moradia (Cheque)', CAST(0 AS numeric)),
    (9, 'Crédito Transferido por Cheque Moradia (NF)', CAST(0 AS numeric)),
    (10, '  Crédito Homologado por Antecipação na Saída', CAST(0 AS numeric)),
    (11, '  Crédito pelo Recolhimento do ICMS Antecipado Especial', CAST(0 AS numeric)),
    (12, '', CAST(0 AS numeric)),
    (13, '  Saldo Credor Recebido por Transf. entre Estabelecimentos do mesmo Grupo', CAST(0 AS numeric)),
    (14, '  Saldo Credor Recebido por Transferência de outros Estabelecimentos', CAST(0 AS numeric)),
    (15, '  Outros Créditos', CAST(v.outros_credito_icms_anexoiii AS numeric)),
    (16, 'Saldo Credor do Periodo Anterior', CAST(v.saldo_credor_icms AS numeric)),
    (17, 'TOTAL', CAST(v.total_credito_imposto_icms AS numeric))
  ) l (ordem, discriminacao, valor)
 ORDER BY l.ordem
