/* Layout 010: the adjustment entries of the state's DIFAL and FCP rows, one line each. */
SELECT /*PRG# 8819*/ 'E311' reg,
       COALESCE(i.codigo_ajuste, ' ') cod_aj_apur,
       COALESCE(NULLIF(trim(h.descricao), ''), ' ') descr_compl_aj,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.valor, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_aj_apur
  FROM telva_fis.apuracao_difal_item i
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
  JOIN telva_fis.apuracao_difal d ON d.id_apuracao_difal = i.id_apuracao_difal
 WHERE d.id_apuracao_icms = :id_apuracao_icms AND d.uf = :uf
 ORDER BY d.origem, i.id_historico_icms, i.id_apuracao_difal_item
