/*PRG# 9120*/
-- Mato Grosso do Sul, type 00: the header; its first five columns begin every other line.
-- The layout cuts a registration longer than its 9 positions to its first 9; the years and
-- months typed in the window are numbers of their fields (empty is zero).
SELECT lpad(left(btrim(replace(replace(COALESCE(e.inscricao_estadual, ''), '.', ''), '-', '')), 9), 9, '0') AS contrib_inscestad,
       to_char(CAST(:data_inicial AS timestamp), 'YYYY') AS gia_anoref,
       CASE WHEN left(:Gia_FormaEntrSubstituida, 1) = '2' THEN to_char(CAST(:data_inicial AS timestamp), 'MM') ELSE '00' END AS gia_mesiref,
       to_char(CAST(:data_final AS timestamp), 'MM') AS gia_mesfref,
       left(:TipoGia_Codigo, 1) AS tipogia_codigo,
       '00' AS gia_tiponumero,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN left(:Gia_TipoGiaSubstituta, 1) ELSE '0' END AS gia_tipogiasubstituta,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN telva_fis.campo_digitos(COALESCE(CAST(NULLIF(btrim(:Gia_AnoSubstituida), '') AS numeric), 0), 4, '00', 'Gia_AnoSubstituida') ELSE '    ' END AS gia_anosubstituida,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN telva_fis.campo_digitos(COALESCE(CAST(NULLIF(btrim(:Gia_MesISubstituida), '') AS numeric), 0), 2, '00', 'Gia_MesISubstituida') ELSE '  ' END AS gia_mesisubstituida,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN telva_fis.campo_digitos(COALESCE(CAST(NULLIF(btrim(:Gia_MesFSubstituida), '') AS numeric), 0), 2, '00', 'Gia_MesFSubstituida') ELSE '  ' END AS gia_mesfsubstituida,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN left(:Gia_TipoGiaSubstituida, 1) ELSE '0' END AS gia_tipogiasubstituida,
       rpad(left(:Gia_FormaEntrSubstituida, 1), 1, '0') AS gia_formaentrsubstituida,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN telva_fis.campo_digitos(COALESCE(CAST(NULLIF(btrim(:Gia_AnoMudanca), '') AS numeric), 0), 4, '00', 'Gia_AnoMudanca') ELSE '    ' END AS gia_anomudanca,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN telva_fis.campo_digitos(COALESCE(CAST(NULLIF(btrim(:Gia_MesMudanca), '') AS numeric), 0), 2, '00', 'Gia_MesMudanca') ELSE '  ' END AS gia_mesmudanca,
       CASE WHEN left(:TipoGia_Codigo, 1) = '3' THEN left(:Justif_Codigo, 1) ELSE '0' END AS justif_codigo
  FROM telva_fis.empresa e
 WHERE e.codigo_empresa = :codigo_empresa
