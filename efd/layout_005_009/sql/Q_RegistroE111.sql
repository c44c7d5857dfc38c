/* The adjustment entries of the principal settlement row (telva_fis.efd009_ajustes_e111), in the
   order of their history. */
SELECT /*PRG# 8819*/ 'E111' reg,
       COALESCE(NULLIF(e.codigo_ajuste, ''), ' ') cod_aj_apur,
       COALESCE(NULLIF(e.descricao, ''), ' ') descr_compl_aj,
       telva_fis.efd009_numero(e.valor) vl_aj_apur
  FROM telva_fis.efd009_ajustes_e111(:id_apuracao_icms) e
 ORDER BY e.id_historico_icms, e.id_apuracao_icms_item
