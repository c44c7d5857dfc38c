SELECT /*PRG# 8819*/ CAST(count(*) AS integer) itens
  FROM telva_fis.inventario_efd
 WHERE empresa = CAST(:empresa AS varchar)
   AND data_inicial = date_trunc('day', CAST(:data_inicial AS timestamp))
   AND data_final = date_trunc('day', CAST(:data_final AS timestamp))
   AND data_base = date_trunc('day', CAST(:data_base AS timestamp))
