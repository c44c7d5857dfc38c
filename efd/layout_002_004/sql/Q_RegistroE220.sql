/* The adjustment items of the state's ICMS-ST settlements (telva_fis.efd002_004_ajustes_apuracao),
   by history: the code is the state of the settlement's company, ICMS-ST and the generic item of
   the kind of adjustment. */
SELECT /*PRG# 8819*/ 'E220' reg,
       CASE WHEN a.tipo_ajuste IS NOT NULL THEN a.uf_empresa || '1' || a.tipo_ajuste || '9999' END cod_aj_apur,
       a.descricao descr_compl_aj,
       replace(telva_fis.efd_mascara(a.valor, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_aj_apur
  FROM telva_fis.efd002_004_ajustes_apuracao('S', :data_inicial, :data_final) a
 WHERE COALESCE(NULLIF(a.uf_apuracao, ''), CAST(:uf AS varchar)) = CAST(:uf AS varchar)
 ORDER BY a.id_historico_icms, a.id_apuracao_icms_item
