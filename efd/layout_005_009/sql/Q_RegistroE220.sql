/* Every adjustment entry of the ICMS-ST row, in the order of its history. Layout 008 codes the
   adjustment by the state and the kind of its history instead of the entry's own code; a
   deduction is coded as one whether it is reversed or not, as layouts 002 to 004 code it. */
SELECT /*PRG# 8819*/ 'E220' reg,
       CASE WHEN CAST(:leiaute AS varchar) = '008'
            THEN COALESCE(NULLIF(trim(st.uf || CASE WHEN h.tipo = 'D' AND h.estorno = 0 THEN '109999'
                                                    WHEN h.tipo = 'C' AND h.estorno = 1 THEN '119999'
                                                    WHEN h.tipo = 'C' AND h.estorno = 0 THEN '129999'
                                                    WHEN h.tipo = 'D' AND h.estorno = 1 THEN '139999'
                                                    WHEN h.tipo = 'E' THEN '149999' END), ''), ' ')
            ELSE COALESCE(NULLIF(trim(i.codigo_ajuste), ''), ' ') END cod_aj_apur,
       COALESCE(NULLIF(trim(h.descricao), ''), ' ') descr_compl_aj,
       telva_fis.efd009_numero(i.valor) vl_aj_apur
  FROM telva_fis.apuracao_icms_st st
  JOIN telva_fis.apuracao_icms_st_item i ON i.id_apuracao_icms_st = st.id_apuracao_icms_st
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE st.id_apuracao_icms_st = :id_apuracao_icms_st
 ORDER BY i.id_historico_icms, i.id_apuracao_icms_st_item
