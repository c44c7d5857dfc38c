-- C100 from VL_IPI to VL_COFINS_ST of the query's document d (its items' sums), blank for a
-- document without values (d.sem_valores) and for an NFC-e.
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE telva_fis.efd_decimal(trunc(d.vl_ipi, 2), 2) END vl_ipi,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE telva_fis.efd_decimal(trunc(d.vl_pis, 2), 2) END vl_pis,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE telva_fis.efd_decimal(trunc(d.vl_cofins, 2), 2) END vl_cofins,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' ' ELSE '0' END vl_pis_st,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' ' ELSE '0' END vl_cofins_st,
