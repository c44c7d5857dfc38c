-- C500 from VL_DOC to VL_ICMS_ST of the query's document d (its total and its items' sums), blank for
-- a cancelled one (d.cancelada).
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_doc,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_desc, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_desc,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_forn,
       CASE WHEN d.cancelada THEN ' ' ELSE '0' END vl_serv_nt,
       CASE WHEN d.cancelada THEN ' ' ELSE '0' END vl_terc,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_da, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_da,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_bc_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_bc_icms,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_icms,
       CASE WHEN d.cancelada THEN ' ' ELSE '0' END vl_bc_icms_st,
       CASE WHEN d.cancelada THEN ' ' ELSE '0' END vl_icms_st,
