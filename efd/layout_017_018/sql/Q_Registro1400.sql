/* The values added per municipality (see telva_fis.efd_documentos_1400; layout 017 takes the
   transports of any order category), per item code and municipality, and per unit when the
   units pass of block 0 asks for them ("S"). */
SELECT /*PRG# 8819*/ '1400' reg,
       substr(d.cod_item_ipm, 1, 60) cod_item_ipm,
       d.mun,
       replace(telva_fis.efd_mascara(trunc(sum(d.valor), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') valor,
       CASE WHEN CAST(:lista_unidade_medida AS varchar) = 'S' THEN d.unidade_medida ELSE '' END unidade_medida
  FROM telva_fis.efd_documentos_1400(:codigo_empresa, :data_inicial, :data_final, :gera_bloco_1400,
                                       CAST(:leiaute AS varchar)) d
 GROUP BY d.cod_item_ipm, d.mun, CASE WHEN CAST(:lista_unidade_medida AS varchar) = 'S' THEN d.unidade_medida ELSE '' END
 ORDER BY d.cod_item_ipm, d.mun
