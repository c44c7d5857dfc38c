/* The voided NF-e and NFC-e numbers of the period, after the documents of C100: only the fields
   up to the access key, in the order of the number within each kind. */
SELECT /*PRG# 8819*/ c.*
  FROM (-- Voided NF-e numbers: the operation the number was reserved for, else the one of its series.
        SELECT 'C100' reg,
               CAST(COALESCE(v.indicador_operacao,
                             CASE WHEN v.serie IN (pr.serie, pr.serie_devolucao_entrada, pr.serie_dev_materia_prima, pr.serie_nfse)
                                  THEN 1
                                  WHEN v.serie IN (pr.serie_materia_prima, pr.serie_devolucao_saida) THEN 0
                                  ELSE 1 END) AS varchar) ind_oper,
               '0' ind_emit, ' ' cod_part, '55' cod_mod, '05' cod_sit, COALESCE(NULLIF(v.serie, ''), ' ') ser,
               substr(v.numero, 1, 9) num_doc,
               ' ' chv_nfe, ' ' dt_doc, ' ' dt_e_s, ' ' vl_doc, ' ' ind_pgto, ' ' vl_desc, ' ' vl_abat_nt, ' ' vl_merc,
               ' ' ind_frt, ' ' vl_frt, ' ' vl_seg, ' ' vl_out_da, ' ' vl_bc_icms, ' ' vl_icms, ' ' vl_bc_icms_st,
               ' ' vl_icms_st, ' ' vl_ipi, ' ' vl_pis, ' ' vl_cofins, ' ' vl_pis_st, ' ' vl_cofins_st,
               1 fonte, CAST(NULLIF(telva.so_numero(v.numero), '') AS numeric) ordem, v.codigo_empresa chave
          FROM pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp)) v
          LEFT JOIN telva_ven.parametros pr ON pr.codigo_empresa = v.codigo_empresa
         WHERE v.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
        UNION ALL
        -- Voided NFC-e numbers: always exits.
        SELECT 'C100', '1', '0', ' ', '65', '05', COALESCE(NULLIF(v.serie, ''), ' '), substr(v.numero, 1, 9),
               ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
               2, CAST(NULLIF(telva.so_numero(v.numero), '') AS numeric), v.codigo_empresa
          FROM pkg_inutilizacao_nfce.ppl_inutilizacao_nfce(CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp)) v
         WHERE v.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))) c
 ORDER BY c.fonte, c.ordem, c.chave
