/* One book line per history code of the ICMS-ST state rows items of one kind (TIPO, ESTORNO). */
SELECT COALESCE(h.codigo_subitem, '') || ' ' || COALESCE(h.descricao, '') AS descricao,
       h.descricao_fundamentacao_legal, COALESCE(SUM(i.valor), 0) AS valor
  FROM telva_fis.apuracao_icms_st_item i
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE i.id_apuracao_icms_st = :id_dono AND h.tipo = :tipo AND h.estorno = :estorno
 GROUP BY 1, 2 ORDER BY 1
