SELECT a.*, r.id_apuracao_icms_principal,
       COALESCE(NULLIF(trim(a.uf), ''), ' <Todos>') AS estado,
       (SELECT SUM(i.valor) FROM telva_fis.apuracao_icms_item i
          JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
         WHERE i.id_apuracao_icms = a.id_apuracao_icms AND h.tipo = 'D' AND h.estorno = 0) AS valor_outros_debitos,
       (SELECT SUM(i.valor) FROM telva_fis.apuracao_icms_item i
          JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
         WHERE i.id_apuracao_icms = a.id_apuracao_icms AND h.tipo = 'C' AND h.estorno = 0) AS valor_outros_creditos,
       CASE a.tipo WHEN 'P' THEN 'Operações Próprias' WHEN 'S' THEN 'Substituição Tributária' END AS desc_tipo,
       a.valor_entrada + a.estorno_debito
         + (SELECT SUM(i.valor) FROM telva_fis.apuracao_icms_item i
              JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
             WHERE i.id_apuracao_icms = a.id_apuracao_icms AND h.tipo = 'C' AND h.estorno = 0) AS subtotal_credito
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.relacionamento_apuracao_icms r ON r.id_apuracao_icms_parcial = a.id_apuracao_icms
  JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
 WHERE r.id_apuracao_icms_principal = :id_apuracao_icms_principal
 ORDER BY a.codigo_empresa, a.ano, a.mes
