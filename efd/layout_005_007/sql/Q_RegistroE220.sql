/* The adjustment entries of the state's ICMS-ST, of every kind, by history. The adjustment code
   is the state of the settlement's company (not that of the ST row) and the six digits that the
   history's kind and reversal name, none for any other pair. */
SELECT /*PRG# 8819*/ 'E220' reg,
       COALESCE(trim(e.uf || CASE WHEN h.tipo = 'D' AND h.estorno = 0 THEN '109999'
                                  WHEN h.tipo = 'C' AND h.estorno = 1 THEN '119999'
                                  WHEN h.tipo = 'C' AND h.estorno = 0 THEN '129999'
                                  WHEN h.tipo = 'D' AND h.estorno = 1 THEN '139999'
                                  WHEN h.tipo = 'E' AND h.estorno = 0 THEN '149999' END),
                ' ') cod_aj_apur,
       COALESCE(NULLIF(trim(h.descricao), ''), ' ') descr_compl_aj,
       i.valor vl_aj_apur
  FROM telva_fis.apuracao_icms_st_item i
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
  LEFT JOIN telva_fis.apuracao_icms_st st ON st.id_apuracao_icms_st = i.id_apuracao_icms_st
  LEFT JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = st.id_apuracao_icms
  LEFT JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
 WHERE i.id_apuracao_icms_st = :id_apuracao_icms_st
 ORDER BY i.id_historico_icms, i.id_apuracao_icms_st_item
