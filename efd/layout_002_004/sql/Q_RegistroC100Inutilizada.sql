/* The line of an NF-e number voided in the period (a row of Q_NotasC100 without key): an exit
   without participant, dates, values or key, and nothing under it. */
SELECT /*PRG# 8819*/ 'C100' reg, '1' ind_oper, '0' ind_emit, CAST(NULL AS varchar) cod_part, '55' cod_mod,
       '05' cod_sit, CAST(:ser AS varchar) ser, CAST(:num_doc AS varchar) num_doc,
       CAST(NULL AS varchar) chv_nfe, CAST(NULL AS varchar) dt_doc, CAST(NULL AS varchar) dt_e_s,
       CAST(NULL AS varchar) vl_doc, CAST(NULL AS varchar) ind_pgto, CAST(NULL AS varchar) vl_desc,
       CAST(NULL AS varchar) vl_abat_nt, CAST(NULL AS varchar) vl_merc, CAST(NULL AS varchar) ind_frt,
       CAST(NULL AS varchar) vl_frt, CAST(NULL AS varchar) vl_seg, CAST(NULL AS varchar) vl_out_da,
       CAST(NULL AS varchar) vl_bc_icms, CAST(NULL AS varchar) vl_icms, CAST(NULL AS varchar) vl_bc_icms_st,
       CAST(NULL AS varchar) vl_icms_st, CAST(NULL AS varchar) vl_ipi, CAST(NULL AS varchar) vl_pis,
       CAST(NULL AS varchar) vl_cofins, CAST(NULL AS varchar) vl_pis_st, CAST(NULL AS varchar) vl_cofins_st
