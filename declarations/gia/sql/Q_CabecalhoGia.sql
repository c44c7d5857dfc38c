/*PRG# 9120*/
-- Mato Grosso do Sul, type 00: the header; its first five columns begin every other line.
SELECT lpad(left(btrim(replace(replace(COALESCE(e.inscricao_estadual, ''), '.', ''), '-', '')), 9), 9, '0') AS contrib_inscestad,
       to_char(CAST(:data_inicial AS timestamp), 'YYYY') AS gia_anoref,
       CASE WHEN left(:Gia_FormaEntrSubstituida, 1) = '2' THEN to_char(CAST(:data_inicial AS timestamp), 'MM') ELSE '00' END AS gia_mesiref,
       to_char(CAST(:data_final AS timestamp), 'MM') AS gia_mesfref,
       left(:TipoGia_Codigo, 1) AS tipogia_codigo,
       '00' AS gia_tiponumero,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN left(:Gia_TipoGiaSubstituta, 1) ELSE '0' END AS gia_tipogiasubstituta,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN lpad(left(:Gia_AnoSubstituida, 4), 4, '0') ELSE '    ' END AS gia_anosubstituida,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN lpad(left(:Gia_MesISubstituida, 2), 2, '0') ELSE '  ' END AS gia_mesisubstituida,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN lpad(left(:Gia_MesFSubstituida, 2), 2, '0') ELSE '  ' END AS gia_mesfsubstituida,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN left(:Gia_TipoGiaSubstituida, 1) ELSE '0' END AS gia_tipogiasubstituida,
       rpad(left(:Gia_FormaEntrSubstituida, 1), 1, '0') AS gia_formaentrsubstituida,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN lpad(left(:Gia_AnoMudanca, 4), 4, '0') ELSE '    ' END AS gia_anomudanca,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN lpad(left(:Gia_MesMudanca, 2), 2, '0') ELSE '  ' END AS gia_mesmudanca,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN left(:Justif_Codigo, 1) ELSE '0' END AS justif_codigo
  FROM telva_fis.empresa e
 WHERE e.codigo_empresa = :codigo_empresa
