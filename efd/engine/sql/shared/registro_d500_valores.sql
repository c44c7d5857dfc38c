-- D500 from NUM_DOC to VL_ICMS of the query's invoice d (its total and its items' sums), blank past
-- DT_DOC for a cancelled one (d.cancelada).
       substr(CAST(d.documento AS varchar), 1, 9) num_doc,
       to_char(d.data_emissao, 'DDMMYYYY') dt_doc,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(to_char(d.data_saida_entrada, 'DDMMYYYY'), ' ') END dt_a_p,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_doc,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(d.vl_desc, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_desc,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_serv,
       CASE WHEN d.cancelada THEN ' ' ELSE '0' END vl_serv_nt,
       CASE WHEN d.cancelada THEN ' ' ELSE '0' END vl_terc,
       CASE WHEN d.cancelada THEN ' ' ELSE '0' END vl_da,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(d.vl_bc_icms, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_bc_icms,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(d.vl_icms, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_icms,
