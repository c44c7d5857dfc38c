/* The adjustment entries of the state's ICMS-ST, of every kind, by history. */
SELECT /*PRG# 8819*/ 'E220' reg,
       COALESCE(i.codigo_ajuste, ' ') cod_aj_apur,
       COALESCE(NULLIF(trim(h.descricao), ''), ' ') descr_compl_aj,
       i.valor vl_aj_apur
  FROM telva_fis.apuracao_icms_st_item i
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE i.id_apuracao_icms_st = :id_apuracao_icms_st
 ORDER BY i.id_historico_icms, i.id_apuracao_icms_st_item
