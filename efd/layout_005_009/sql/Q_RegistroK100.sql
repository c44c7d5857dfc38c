/* The period of the stock and production registers. */
SELECT /*PRG# 8819*/ 'K100' reg,
       to_char(CAST(:data_inicial AS timestamp), 'ddmmyyyy') dt_ini,
       to_char(CAST(:data_final AS timestamp), 'ddmmyyyy') dt_fin
