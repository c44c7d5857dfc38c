-- G125 from DT_MOV to VL_PARC_PASS of the query's CIAP movement m: the good's ICMS of the operation
-- and the instalment as they stand, no ST, freight or DIFAL.
       to_char(m.dt_mov, 'DDMMYYYY') dt_mov,
       m.tipo_mov,
       replace(telva_fis.efd_mascara(m.vl_imob_icms_op, 'fm9999999999999990.00', 9999999999999999.995), '.', ',') vl_imob_icms_op,
       '0,00' vl_imob_icms_st,
       '0,00' vl_imob_icms_frt,
       '0,00' vl_imob_icms_dif,
       lpad(CAST(m.num_parc AS varchar), 3, '0') num_parc,
       replace(telva_fis.efd_mascara(m.vl_parc_pass, 'fm9999999999999990.00', 9999999999999999.995), '.', ',') vl_parc_pass,
