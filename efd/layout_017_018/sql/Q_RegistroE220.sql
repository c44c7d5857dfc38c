/* The adjustment entries of the ICMS-ST settlement of the state, by history. */
SELECT /*PRG# 8819*/ 'E220' reg,
       trim(i.codigo_ajuste) cod_aj_apur,
       COALESCE(NULLIF(trim(h.descricao), ''), ' ') descr_compl_aj,
       replace(telva_fis.efd_mascara(i.valor, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_aj_apur
  FROM telva_fis.apuracao_icms_st_item i
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE i.id_apuracao_icms_st = :id_apuracao_icms_st
 ORDER BY i.id_historico_icms, i.id_apuracao_icms_st_item
