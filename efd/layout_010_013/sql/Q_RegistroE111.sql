/* The adjustment entries of the settlement, of every history kind, by history (the selection
   E110 sums as well). From layout 013 the FUNDERSUL entries ("U") are obligations of E116 that
   the documents' C197 lines carry from March 2019; before it no document does, so they are
   listed here, where E110 counts them among its special debits; the FUNDEINFRA ones ("I") are
   paid apart and take no part in the ICMS balance; an entry without origin is a manual one and
   stays. From 012 a FEEF entry ("F") is described by its own observation. */
WITH l AS (
  SELECT CAST(:leiaute AS varchar) leiaute
)
SELECT /*PRG# 8819*/ 'E111' reg,
       COALESCE(i.codigo_ajuste, ' ') cod_aj_apur,
       COALESCE(NULLIF(trim(CASE WHEN l.leiaute >= '012' AND COALESCE(NULLIF(i.origem, ''), 'M') = 'F'
                                 THEN i.observacao ELSE h.descricao END), ''), ' ') descr_compl_aj,
       i.valor vl_aj_apur
  FROM telva_fis.apuracao_icms api
  JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
  JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = api.id_apuracao_icms
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
  CROSS JOIN l
 WHERE api.id_apuracao_icms = :id_apuracao_icms AND api.tipo = 'P'
   AND (l.leiaute < '013' OR COALESCE(NULLIF(i.origem, ''), 'M') <> 'U' OR api.data_final < DATE '2019-03-01')
   AND COALESCE(NULLIF(i.origem, ''), 'M') <> 'I'
 ORDER BY i.id_historico_icms, i.id_apuracao_icms_item
