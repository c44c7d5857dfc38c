-- The inventory rows i stored for the company, period and base date, when the run takes the stored
-- inventory (:ultimo_processamento "S"); the query adds its grouping.
    FROM telva_fis.inventario_efd i
   WHERE CAST(:ultimo_processamento AS varchar) = 'S'
     AND i.empresa = CAST(:empresa AS varchar)
     AND i.data_inicial = date_trunc('day', CAST(:data_inicial AS timestamp))
     AND i.data_final = date_trunc('day', CAST(:data_final AS timestamp))
     AND i.data_base = date_trunc('day', CAST(:data_base AS timestamp))
