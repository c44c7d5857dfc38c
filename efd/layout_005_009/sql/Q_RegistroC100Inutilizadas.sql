/* The voided NF-e and NFC-e numbers of the company (one line per number of each range voided in
   the period), after the invoices of C100, by model, series and number: a voided number has no
   participant, dates, values or key, and nothing under it. */
SELECT /*PRG# 8819*/ 'C100' reg,
       CAST(v.tipo_documento AS varchar) ind_oper,
       '0' ind_emit, ' ' cod_part, v.cod_mod, '05' cod_sit,
       COALESCE(NULLIF(substr(replace(COALESCE(v.serie, ''), ' ', ''), 1, 3), ''), ' ') ser,
       substr(CAST(v.documento AS varchar), 1, 9) num_doc,
       ' ' chv_nfe, ' ' dt_doc, ' ' dt_e_s, ' ' vl_doc, ' ' ind_pgto, ' ' vl_desc, ' ' vl_abat_nt, ' ' vl_merc,
       ' ' ind_frt, ' ' vl_frt, ' ' vl_seg, ' ' vl_out_da, ' ' vl_bc_icms, ' ' vl_icms, ' ' vl_bc_icms_st,
       ' ' vl_icms_st, ' ' vl_ipi, ' ' vl_pis, ' ' vl_cofins, ' ' vl_pis_st, ' ' vl_cofins_st
  FROM (-- An NF-e number is of the operation it was reserved for, else of the one of its series.
        SELECT COALESCE(v.indicador_operacao,
                        CASE WHEN v.serie IN (pr.serie, pr.serie_devolucao_entrada, pr.serie_dev_materia_prima,
                                              pr.serie_nfse) THEN 1
                             WHEN v.serie IN (pr.serie_materia_prima, pr.serie_devolucao_saida) THEN 0
                             ELSE 1 END) tipo_documento,
               '55' cod_mod, v.serie, CAST(NULLIF(telva.so_numero(v.numero), '') AS numeric) documento
          FROM pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(CAST(:data_inicial AS timestamp),
                                                         CAST(:data_final AS timestamp)) v
          LEFT JOIN telva_ven.parametros pr ON pr.codigo_empresa = v.codigo_empresa
         WHERE v.codigo_empresa = :codigo_empresa
        UNION ALL
        -- A voided NFC-e number is always of an exit.
        SELECT 1, '65', v.serie, CAST(NULLIF(telva.so_numero(v.numero), '') AS numeric)
          FROM pkg_inutilizacao_nfce.ppl_inutilizacao_nfce(CAST(:data_inicial AS timestamp),
                                                           CAST(:data_final AS timestamp)) v
         WHERE v.codigo_empresa = :codigo_empresa) v
 ORDER BY v.cod_mod, v.serie, v.documento, v.tipo_documento
