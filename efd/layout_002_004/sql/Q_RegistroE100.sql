SELECT /*PRG# 8819*/ 'E100' reg, to_char(CAST(:data_inicial AS timestamp), 'DDMMYYYY') dt_ini,
       to_char(CAST(:data_final AS timestamp), 'DDMMYYYY') dt_fin
