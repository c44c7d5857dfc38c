/* Every adjustment entry of the principal settlement row, in the order of its history. */
SELECT /*PRG# 8819*/ 'E111' reg,
       COALESCE(NULLIF(trim(i.codigo_ajuste), ''), ' ') cod_aj_apur,
       COALESCE(NULLIF(trim(h.descricao), ''), ' ') descr_compl_aj,
       telva_fis.efd009_numero(i.valor) vl_aj_apur
  FROM telva_fis.apuracao_icms api
  JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = api.id_apuracao_icms
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE api.id_apuracao_icms = :id_apuracao_icms
   AND api.tipo = 'P'
 ORDER BY i.id_historico_icms, i.id_apuracao_icms_item
