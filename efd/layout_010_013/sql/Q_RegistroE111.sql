/* The adjustment entries of the settlement, of every history kind, by history (the selection
   E110 sums as well). The FUNDERSUL entries ("U") are listed in every layout: E116 pays them, so
   E110 must count them among its special debits by their codes; the FUNDEINFRA ones ("I") are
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
   AND COALESCE(NULLIF(i.origem, ''), 'M') <> 'I'
 ORDER BY i.id_historico_icms, i.id_apuracao_icms_item
