-- The fields from COD_OR to MES_REF of an obligation of layouts 002 to 004 (E116, E250) from the
-- query's row o of telva_fis.efd002_004_obrigacoes: no process, the month of :data_final.
       o.cod_or,
       replace(telva_fis.efd_mascara(o.valor, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_or,
       to_char(o.dt_vcto, 'DDMMYYYY') dt_vcto,
       o.cod_rec,
       CAST(NULL AS varchar) num_proc,
       CAST(NULL AS varchar) ind_proc,
       CAST(NULL AS varchar) proc,
       o.txt_compl,
       to_char(CAST(:data_final AS timestamp), 'MMYYYY') mes_ref
