/* The adjustment entries of the DIFAL and FCP rows, summed per code and history. */
SELECT /*PRG# 8819*/ 'E311' reg,
       trim(i.codigo_ajuste) cod_aj_apur,
       COALESCE(NULLIF(trim(h.descricao), ''), ' ') descr_compl_aj,
       replace(telva_fis.efd_mascara(trunc(sum(i.valor), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_aj_apur
  FROM telva_fis.apuracao_difal d
  JOIN telva_fis.apuracao_difal_item i ON i.id_apuracao_difal = d.id_apuracao_difal
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE d.id_apuracao_icms = :id_apuracao_icms AND d.uf = :uf
 GROUP BY trim(i.codigo_ajuste), trim(h.descricao)
 ORDER BY 2, 3
