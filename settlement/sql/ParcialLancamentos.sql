/* The adjustment entries of a partial settlement, with their history codes kind. */
SELECT i.id_apuracao_icms_item, i.id_historico_icms, h.codigo_subitem, h.descricao,
       CASE WHEN h.tipo = 'D' AND h.estorno = 0 THEN 'Outros Débitos'
            WHEN h.tipo = 'C' AND h.estorno = 1 THEN 'Estorno de Créditos'
            WHEN h.tipo = 'C' AND h.estorno = 0 THEN 'Outros Créditos'
            WHEN h.tipo = 'D' AND h.estorno = 1 THEN 'Estorno de Débitos'
            WHEN h.tipo = 'E' THEN 'Deduções' END AS tipo_lancamento,
       i.valor, COALESCE(i.origem, 'M') AS origem, i.observacao
  FROM telva_fis.apuracao_icms_item i
  LEFT JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE i.id_apuracao_icms = :id_apuracao_icms
 ORDER BY i.id_apuracao_icms_item
