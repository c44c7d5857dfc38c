-- The rows v of telva_fis.efd002_004_contas_perfil_b of one consolidated group of layouts 002 to 004
-- (C600, D600): its day, model, municipality and series, valid rows only.
 WHERE v.dia = CAST(:dia AS timestamp) AND v.cod_mod = CAST(:cod_mod AS varchar)
   AND v.cod_mun = COALESCE(NULLIF(trim(CAST(:cod_mun AS varchar)), ''), ' ')
   AND v.ser = COALESCE(NULLIF(trim(CAST(:ser AS varchar)), ''), ' ')
   AND v.valido
