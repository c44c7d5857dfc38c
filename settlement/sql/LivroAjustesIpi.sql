/* One book line per history code of the settlements IPI items of one kind (TIPO, ESTORNO); an
   IPI code carries its adjustment code and no legal basis. */
SELECT COALESCE(h.codigo_ajuste, '') || ' ' || COALESCE(h.descricao, '') AS descricao,
       CAST(NULL AS varchar) AS descricao_fundamentacao_legal, COALESCE(SUM(i.valor), 0) AS valor
  FROM telva_fis.apuracao_ipi_item i
  JOIN telva_fis.historico_ipi h ON h.id_historico_ipi = i.id_historico_ipi
 WHERE i.id_apuracao_ipi = :id_dono AND h.tipo = :tipo AND h.estorno = :estorno
 GROUP BY 1, 2 ORDER BY 1
