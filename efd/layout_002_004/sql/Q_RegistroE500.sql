SELECT /*PRG# 8819*/ 'E500' reg, '0' ind_apur, to_char(CAST(:data_inicial AS timestamp), 'DDMMYYYY') dt_ini,
       to_char(CAST(:data_final AS timestamp), 'DDMMYYYY') dt_fin
