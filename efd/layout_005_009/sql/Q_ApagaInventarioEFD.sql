/* The stored inventory that a load replaces: layout 009 keeps one inventory per company and
   period (every base date of the period goes), layout 008 one per base date. */
DELETE /*PRG# 8819*/ FROM telva_fis.inventario_efd
 WHERE empresa = CAST(:empresa AS varchar)
   AND data_inicial = date_trunc('day', CAST(:data_inicial AS timestamp))
   AND data_final = date_trunc('day', CAST(:data_final AS timestamp))
   AND (CAST(:leiaute AS varchar) <> '008' OR data_base = date_trunc('day', CAST(:data_base AS timestamp)))
