/* The voided NF-e and NFC-e numbers of the company in the period, after the documents of C100:
   only the fields up to the access key, those of NF-e before those of NFC-e, each kind by number.
   A voided number has no document key, so nothing is read under it. */
SELECT /*PRG# 8819*/ c.*
  FROM (-- A voided NF-e number: its operation as the row gives it, else by the series the
        -- company's parameters keep for exits and for entries.
        SELECT 'C100' reg,
               CAST(COALESCE(i.indicador_operacao,
                             CASE WHEN i.serie IN (p.serie, p.serie_devolucao_entrada, p.serie_dev_materia_prima, p.serie_nfse) THEN 1
                                  WHEN i.serie IN (p.serie_materia_prima, p.serie_devolucao_saida) THEN 0
                                  ELSE 1 END) AS varchar) ind_oper,
               '0' ind_emit, ' ' cod_part, '55' cod_mod, '05' cod_sit, COALESCE(NULLIF(i.serie, ''), ' ') ser,
               substr(i.numero, 1, 9) num_doc,
               ' ' chv_nfe, ' ' dt_doc, ' ' dt_e_s, ' ' vl_doc, ' ' ind_pgto, ' ' vl_desc, ' ' vl_abat_nt, ' ' vl_merc,
               ' ' ind_frt, ' ' vl_frt, ' ' vl_seg, ' ' vl_out_da, ' ' vl_bc_icms, ' ' vl_icms, ' ' vl_bc_icms_st,
               ' ' vl_icms_st, ' ' vl_ipi, ' ' vl_pis, ' ' vl_cofins, ' ' vl_pis_st, ' ' vl_cofins_st,
               1 ordem
          FROM pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp)) i
          JOIN telva_ven.parametros p ON p.codigo_empresa = i.codigo_empresa
         WHERE i.codigo_empresa = :codigo_empresa
        UNION ALL
        SELECT 'C100', '1', '0', ' ', '65', '05', COALESCE(NULLIF(i.serie, ''), ' '), substr(i.numero, 1, 9),
               ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
               2
          FROM pkg_inutilizacao_nfce.ppl_inutilizacao_nfce(CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp)) i
         WHERE i.codigo_empresa = :codigo_empresa) c
 ORDER BY c.ordem, c.num_doc
