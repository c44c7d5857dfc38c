/* One book line per history code of the settlements ICMS items of one kind (TIPO, ESTORNO), as
   the settlement sums them: its own and its partials items, the principals copies left out, the
   amounts paid outside the settlement (FEEF and extra items) not among the other debits. */
SELECT COALESCE(h.codigo_subitem, '') || ' ' || COALESCE(h.descricao, '') AS descricao,
       h.descricao_fundamentacao_legal, COALESCE(SUM(i.valor), 0) AS valor
  FROM telva_fis.apuracao_icms_item i
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE (i.id_apuracao_icms = :id_dono
        OR i.id_apuracao_icms IN (SELECT r.id_apuracao_icms_parcial FROM telva_fis.relacionamento_apuracao_icms r
                                   WHERE r.id_apuracao_icms_principal = :id_dono))
   AND i.id_apuracao_icms_item_parcial IS NULL
   AND h.tipo = :tipo AND h.estorno = :estorno
   AND NOT (h.tipo = 'D' AND h.estorno = 0 AND (COALESCE(h.extra_apuracao, 0) = 1 OR COALESCE(i.origem, 'M') = 'F'))
 GROUP BY 1, 2 ORDER BY 1
