-- C100 from VL_FRT to VL_BC_ICMS_ST of the query's document d (its items' sums), blank for a
-- document without values (d.sem_valores); an NFC-e has no ST.
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.vl_frt, 2), 2) END vl_frt,
       CASE WHEN d.sem_valores THEN ' ' ELSE '0' END vl_seg,
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.vl_out_da, 2), 2) END vl_out_da,
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.vl_bc_icms, 2), 2) END vl_bc_icms,
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.vl_icms, 2), 2) END vl_icms,
       CASE WHEN d.sem_valores OR d.cod_mod = '65' THEN ' '
            ELSE telva_fis.efd_decimal(trunc(d.vl_bc_icms_st, 2), 2) END vl_bc_icms_st,
