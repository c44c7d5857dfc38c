/* Transport documents of the company routed to D100, in layouts 005 and 006: issued ones by issue
   date, each once with the access key of its own series, number and date, built when it has a
   freight record (the record's id gives the key's code), received ones by the
   later of entry and issue date (none when a date is missing), then the company's voided CT-e
   numbers of the older list. Layout 005 writes the freight indicator as the document stores it,
   006 maps the freight modality (as 005 does for a document that stores none: it is required). A void document (situations 02 to 05) keeps its identification
   only. The key of the children follows the 23 written fields. */
WITH l AS (
  SELECT CAST(:leiaute AS varchar) leiaute
),
documentos AS (
  SELECT 1 ordem, '1' ind_oper, '0' ind_emit, v.cod_part, v.modelo, v.cod_sit, v.serie, CAST(v.documento AS varchar) documento,
         v.data_emissao, v.data_saida_entrada data_a_p, v.valor_total,
         sum(COALESCE(v.valor_desconto, 0)) vl_desc,
         COALESCE(CASE WHEN l.leiaute = '005' THEN NULLIF(CAST(n.identificador_frete AS varchar), '') END,
                  CASE v.modalidade_frete WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '0'
                       ELSE CAST(v.modalidade_frete AS varchar) END) ind_frt,
         sum(COALESCE(v.base_calculo_icms, 0)) vl_bc_icms, sum(COALESCE(v.valor_icms, 0)) vl_icms,
         sum(COALESCE(v.valor_icms_isentas, 0)) vl_nt, v.cod_obs,
         CASE WHEN v.situacao_nfe IN ('C', 'G') AND v.modelo <> '57' THEN ' '
              WHEN f.id_frete_ctrc IS NOT NULL
              THEN telva_nfe.chave_acesso_cte(telva.codigo_uf_ibge(v.uf_empresa), v.data_emissao, v.codigo_empresa, 57,
                                              v.serie, v.documento, f.id_frete_ctrc) END chave,
         v.id_nota_fiscal
    FROM telva_fis.v_nota_saida_icms v
    CROSS JOIN l
    JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = v.id_nota_fiscal
    LEFT JOIN LATERAL (SELECT min(r.id_frete_ctrc) id_frete_ctrc FROM telva_pec.frete_ctrc r
                        WHERE r.sequencial_nota_saida_frete = v.sequencial_nota) f ON true
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_emissao >= CAST(:data_inicial AS timestamp)
     AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.registro_efd = 'D100'
   GROUP BY v.id_nota_fiscal, v.cod_part, v.modelo, v.cod_sit, v.situacao_nfe, v.serie, v.documento, v.data_emissao,
            v.data_saida_entrada, v.valor_total, v.modalidade_frete, n.identificador_frete, l.leiaute, v.cod_obs,
            v.uf_empresa, v.codigo_empresa, f.id_frete_ctrc
  UNION ALL
  SELECT 2, '0', COALESCE(CAST(v.emitente AS varchar), '1'), v.cod_part, v.modelo, v.cod_sit, v.serie,
         CAST(v.documento AS varchar), v.data_emissao, greatest(v.data_saida_entrada, v.data_emissao), v.valor_total,
         sum(COALESCE(v.valor_desconto, 0)),
         COALESCE(CASE WHEN l.leiaute = '005' THEN NULLIF(CAST(n.identificador_frete AS varchar), '') END,
                  CASE v.modalidade_frete WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '0'
                       ELSE CAST(v.modalidade_frete AS varchar) END),
         sum(COALESCE(v.base_calculo_icms, 0)), sum(COALESCE(v.valor_icms, 0)), 0, v.cod_obs,
         CASE WHEN trim(v.modelo) = '57' THEN CASE WHEN v.situacao_nfe IN ('C', 'G') THEN ' ' ELSE v.chave_acesso END
              ELSE ' ' END,
         v.id_nota_fiscal
    FROM telva_fis.v_nota_entrada_icms v
    CROSS JOIN l
    JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = v.id_nota_fiscal
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_saida_entrada IS NOT NULL AND v.data_emissao IS NOT NULL
     AND greatest(v.data_saida_entrada, v.data_emissao) >= CAST(:data_inicial AS timestamp)
     AND greatest(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.registro_efd = 'D100'
   GROUP BY v.id_nota_fiscal, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.situacao_nfe, v.serie, v.documento,
            v.data_emissao, v.data_saida_entrada, v.valor_total, v.modalidade_frete, n.identificador_frete, l.leiaute,
            v.cod_obs, v.chave_acesso
  UNION ALL
  SELECT 3, '1', '0', NULL, '57', '05', i.serie, i.numero, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
         NULL
    FROM pkg_inutilizacao_cte.ppl_inutilizacao_cte(CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp)) i
   WHERE i.codigo_empresa = :codigo_empresa
),
d AS (
  SELECT x.*, x.cod_sit IN ('02', '03', '04', '05') void FROM documentos x
)
#include registro_d100_identificacao
       CASE WHEN d.void THEN ' ' ELSE d.ind_frt END ind_frt,
       CASE WHEN d.void THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_serv,
       CASE WHEN d.void THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_bc_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_bc_icms,
       CASE WHEN d.void THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_icms,
       CASE WHEN d.void THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_nt, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_nt,
       CASE WHEN d.void THEN ' ' ELSE d.cod_obs END cod_inf,
       ' ' cod_cta,
       d.id_nota_fiscal
  FROM d
 ORDER BY d.ordem, d.modelo, d.serie, d.documento, d.id_nota_fiscal, d.chave
