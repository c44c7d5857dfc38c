/* The values added per item code and municipality (telva_fis.efd_documentos_1400), when the
   settlement asks for them. The item code is the state's, so block 0 lists no item or unit for it. */
SELECT /*PRG# 8819*/ '1400' reg,
       substr(d.cod_item_ipm, 1, 60) cod_item_ipm,
       d.mun,
       replace(telva_fis.efd_mascara(trunc(sum(d.valor), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') valor
  FROM telva_fis.efd_documentos_1400(:codigo_empresa, :data_inicial, :data_final, :gera_bloco_1400) d
 GROUP BY d.cod_item_ipm, d.mun
 ORDER BY d.cod_item_ipm, d.mun
