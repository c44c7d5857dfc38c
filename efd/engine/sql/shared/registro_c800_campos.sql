-- C800 from COD_MOD to VL_COFINS_ST of the query's CF-e d (its sums, d.nr_sat, d.anulada for a
-- CF-e the SAT annulled, d.sem_valores for the situations without amounts). A cancelled CF-e
-- gives its identification only; an NFC-e carries no PIS or COFINS. One the SAT annulled is a cancelled CF-e
-- whatever situation the document states (the settlement does not count it either).
       trim(d.modelo) cod_mod,
       CASE WHEN d.anulada THEN '02' ELSE d.cod_sit END cod_sit,
       substr(CAST(d.documento AS varchar), 1, 9) num_cfe,
       CASE WHEN d.anulada OR d.cod_sit IN ('02', '03', '04', '05') THEN ' ' ELSE to_char(d.data_emissao, 'DDMMYYYY') END dt_doc,
       CASE WHEN d.anulada OR d.sem_valores THEN ' '
            ELSE replace(telva_fis.efd_mascara(trunc(d.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_cfe,
       CASE WHEN d.anulada OR d.sem_valores OR trim(d.modelo) = '65' THEN ' '
            ELSE replace(telva_fis.efd_mascara(trunc(d.vl_pis, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_pis,
       CASE WHEN d.anulada OR d.sem_valores OR trim(d.modelo) = '65' THEN ' '
            ELSE replace(telva_fis.efd_mascara(trunc(d.vl_cofins, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_cofins,
       ' ' cnpj_cpf,
       COALESCE(NULLIF(d.nr_sat, ''), ' ') nr_sat,
       CASE WHEN trim(d.modelo) IN ('01', '1B', '04') THEN ' '
            WHEN CAST(:data_inicial AS timestamp) >= TIMESTAMP '2012-04-01' OR d.emitente = 0
            THEN COALESCE(NULLIF(d.chave_acesso, ''), ' ') ELSE ' ' END chv_cfe,
       CASE WHEN d.anulada OR d.sem_valores THEN ' '
            ELSE replace(telva_fis.efd_mascara(trunc(d.vl_desc, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_desc,
       CASE WHEN d.anulada OR d.sem_valores THEN ' '
            ELSE replace(telva_fis.efd_mascara(trunc(d.vl_merc, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_merc,
       CASE WHEN d.anulada OR d.sem_valores THEN ' '
            ELSE replace(telva_fis.efd_mascara(trunc(d.vl_out_da, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_out_da,
       CASE WHEN d.anulada OR d.sem_valores THEN ' '
            ELSE replace(telva_fis.efd_mascara(trunc(d.vl_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_icms,
       CASE WHEN d.anulada OR d.cod_sit IN ('02', '03') THEN ' ' ELSE '0' END vl_pis_st,
       CASE WHEN d.anulada OR d.cod_sit IN ('02', '03') THEN ' ' ELSE '0' END vl_cofins_st,
