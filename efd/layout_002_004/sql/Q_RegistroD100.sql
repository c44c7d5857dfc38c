/* Transport documents of the file's companies routed to D100, situations 04 and 05 left out:
   exits by issue date (with the issued CT-e), entries by the later of entry and issue date, and
   in layout 004 the CT-e numbers voided in the period; a document whose company has no postal
   code with a city is not listed. One row per document, by number. Situations 02 and 03 keep their identification and the key only. The observation is
   cited by the code 0450 lists it under. After the 23 fields come the columns the children
   read. */
WITH empresas_d100 AS NOT MATERIALIZED (
       -- The file's companies.
       SELECT c.numero codigo_empresa FROM telva.clausula_in c WHERE c.chave = 1)
SELECT /*PRG# 8819*/ 'D100' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       d.ind_emit,
       CASE WHEN d.cancelada THEN NULL ELSE CAST(d.id_entidade AS varchar) END cod_part,
       d.cod_mod,
       d.cod_sit,
       NULLIF(substr(trim(COALESCE(d.serie, '')), 1, 3), '') ser,
       CAST(NULL AS varchar) sub,
       substr(CAST(d.documento AS varchar), 1, 9) num_doc,
       -- Only the CT-e of the company's own issue: the guide refuses a key of a third party's.
       CASE WHEN d.cod_mod IN ('57', '67') AND d.ind_emit = '0' THEN NULLIF(d.chave, '') END chv_cte,
       CASE WHEN d.cancelada THEN NULL ELSE to_char(d.data_emissao, 'DDMMYYYY') END dt_doc,
       CASE WHEN d.cancelada THEN NULL ELSE to_char(d.data_a_p, 'DDMMYYYY') END dt_a_p,
       CASE WHEN NOT d.cancelada AND d.cod_mod IN ('57', '67') AND d.ind_emit = '0' AND NULLIF(d.chave, '') IS NOT NULL
            THEN '0' END tp_ct_e,
       CAST(NULL AS varchar) chv_cte_ref,
       CASE WHEN d.cancelada THEN NULL ELSE replace(telva_fis.efd_mascara(trunc(d.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_doc,
       CASE WHEN d.cancelada THEN NULL ELSE replace(telva_fis.efd_mascara(trunc(d.vl_desc, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_desc,
       CASE WHEN d.cancelada THEN NULL
            -- The guide of these layouts knows 0, 1, 2 and 9 only: any other modality, or none,
            -- is 9, without freight.
            ELSE CASE d.modalidade_frete WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '0' ELSE '9' END END ind_frt,
       CASE WHEN d.cancelada THEN NULL ELSE replace(telva_fis.efd_mascara(trunc(d.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_serv,
       CASE WHEN d.cancelada THEN NULL ELSE replace(telva_fis.efd_mascara(trunc(d.vl_bc_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_bc_icms,
       CASE WHEN d.cancelada THEN NULL ELSE replace(telva_fis.efd_mascara(trunc(d.vl_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_icms,
       CASE WHEN d.cancelada THEN NULL ELSE replace(telva_fis.efd_mascara(trunc(d.vl_nt, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_nt,
       CASE WHEN NOT d.cancelada AND telva_fis.efd_observacao_com_texto(d.observacoes)
            THEN lpad(right(CAST(d.id_nota_fiscal AS varchar), 6), 6, '0') END cod_inf,
       CASE WHEN d.cancelada THEN NULL ELSE NULLIF(d.cod_cta, '') END cod_cta,
       d.id_nota_fiscal,
       d.sequencial_nota
  FROM (
#include transportes_d100_do_periodo
        UNION ALL
        -- Layout 004: a voided CT-e number, identity only, no children.
        SELECT NULL, NULL, 1, '0', NULL, '57', '05', true, i.serie, CAST(telva.so_numero(i.numero) AS numeric), NULL,
               NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL
          FROM (SELECT DISTINCT CAST(c.numero AS integer) codigo FROM telva.clausula_in c WHERE c.chave = 1) k
          CROSS JOIN LATERAL pkg_cte.ppl_inutilizacao_cte(k.codigo, :data_inicial,
                                                          CAST(:data_final AS timestamp) + INTERVAL '1 day'
                                                            - INTERVAL '1 second', 0) i
         WHERE CAST(:leiaute AS varchar) >= '004'
           AND NULLIF(telva.so_numero(i.numero), '') IS NOT NULL) d
 ORDER BY substr(CAST(d.documento AS varchar), 1, 9), d.id_nota_fiscal
