/* The stored inventory of the company and period, whatever its base date: a period keeps the
   inventory of one base date. */
DELETE /*PRG# 8819*/ FROM telva_fis.inventario_efd
 WHERE empresa = CAST(:empresa AS varchar)
   AND data_inicial = date_trunc('day', CAST(:data_inicial AS timestamp))
   AND data_final = date_trunc('day', CAST(:data_final AS timestamp))
