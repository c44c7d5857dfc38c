/* Transport documents of the company routed to D100: issued ones by issue date (with the issued
   CT-e of the document and its key), received ones by the later of entry and issue date (none
   when a date is missing), then the voided CT-e numbers of the period. From layout 012 a
   document of a company whose postal code leads to no city is not listed, the municipalities
   come after the 23 fields and COD_CTA is the account of the document's items (the highest code
   when they differ): one line per document whatever its items' accounts. A void
   document (situations 02 to 05) keeps its identification only. The key of the children
   follows the written fields. */
WITH l AS (
  SELECT CAST(:leiaute AS varchar) leiaute
),
documentos AS (
  SELECT 1 ordem, '1' ind_oper, '0' ind_emit, v.cod_part, v.modelo, v.cod_sit, v.serie, CAST(v.documento AS varchar) documento,
         v.data_emissao, v.data_saida_entrada data_a_p, v.valor_total,
         sum(COALESCE(v.valor_desconto, 0)) vl_desc, v.modalidade_frete,
         sum(COALESCE(v.base_calculo_icms, 0)) vl_bc_icms, sum(COALESCE(v.valor_icms, 0)) vl_icms,
         sum(COALESCE(v.valor_icms_isentas, 0)) vl_nt, v.cod_obs,
         max(CASE WHEN l.leiaute >= '012' THEN v.cod_cta_item END) cod_cta,
         CASE WHEN v.situacao_nfe IN ('C', 'G') AND v.modelo <> '57' THEN ' ' ELSE t.chave_acesso END chave,
         ce.codigo_municipio_ibge mun_orig, v.codigo_municipio mun_dest, v.id_nota_fiscal
    FROM telva_fis.v_nota_saida_icms v
    CROSS JOIN l
    LEFT JOIN telva_fis.cte t ON t.sequencial_nota_saida = v.sequencial_nota
    LEFT JOIN telva_fin.cep cp ON cp.cep = v.cep_empresa
    LEFT JOIN telva_fin.cidade ce ON ce.id_cidade = cp.id_cidade
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_emissao >= CAST(:data_inicial AS timestamp)
     AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.registro_efd = 'D100'
     AND (l.leiaute < '012' OR ce.id_cidade IS NOT NULL)
   GROUP BY v.id_nota_fiscal, v.cod_part, v.modelo, v.cod_sit, v.situacao_nfe, v.serie, v.documento, v.data_emissao,
            v.data_saida_entrada, v.valor_total, v.modalidade_frete, v.cod_obs,
            t.chave_acesso, ce.codigo_municipio_ibge, v.codigo_municipio
  UNION ALL
  SELECT 2, '0', COALESCE(CAST(v.emitente AS varchar), '1'), v.cod_part, v.modelo, v.cod_sit, v.serie,
         CAST(v.documento AS varchar), v.data_emissao, greatest(v.data_saida_entrada, v.data_emissao), v.valor_total,
         sum(COALESCE(v.valor_desconto, 0)), v.modalidade_frete,
         sum(COALESCE(v.base_calculo_icms, 0)), sum(COALESCE(v.valor_icms, 0)), 0, v.cod_obs,
         max(CASE WHEN l.leiaute >= '012' THEN v.cod_cta_item END),
         CASE WHEN trim(v.modelo) = '57' THEN CASE WHEN v.situacao_nfe IN ('C', 'G') THEN ' ' ELSE v.chave_acesso END
              ELSE ' ' END,
         n.municipio_origem_frete, n.municipio_destino_frete, v.id_nota_fiscal
    FROM telva_fis.v_nota_entrada_icms v
    CROSS JOIN l
    JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = v.id_nota_fiscal
    JOIN telva_fis.empresa e ON e.codigo_empresa = v.codigo_empresa
    LEFT JOIN telva_fin.cep cp ON cp.cep = e.cep
    LEFT JOIN telva_fin.cidade ce ON ce.id_cidade = cp.id_cidade
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_saida_entrada IS NOT NULL AND v.data_emissao IS NOT NULL
     AND greatest(v.data_saida_entrada, v.data_emissao) >= CAST(:data_inicial AS timestamp)
     AND greatest(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.registro_efd = 'D100'
     AND (l.leiaute < '012' OR ce.id_cidade IS NOT NULL)
   GROUP BY v.id_nota_fiscal, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.situacao_nfe, v.serie, v.documento,
            v.data_emissao, v.data_saida_entrada, v.valor_total, v.modalidade_frete, v.cod_obs,
            v.chave_acesso, n.municipio_origem_frete, n.municipio_destino_frete
  UNION ALL
  SELECT 3, '1', '0', NULL, '57', '05', i.serie, i.numero, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
         NULL, NULL, NULL, NULL
    FROM pkg_cte.ppl_inutilizacao_cte(:codigo_empresa, CAST(:data_inicial AS timestamp),
                                      CAST(:data_final AS timestamp) + INTERVAL '1 day' - INTERVAL '1 second', NULL) i
),
d AS (
  SELECT x.*, x.cod_sit IN ('02', '03', '04', '05') void FROM documentos x
)
#include registro_d100_identificacao
       CASE WHEN d.void THEN ' '
            ELSE CASE d.modalidade_frete WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '0'
                      ELSE CAST(d.modalidade_frete AS varchar) END END ind_frt,
       CASE WHEN d.void THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_serv,
       CASE WHEN d.void THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_bc_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_bc_icms,
       CASE WHEN d.void THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_icms,
       CASE WHEN d.void THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_nt, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_nt,
       CASE WHEN d.void THEN ' ' ELSE d.cod_obs END cod_inf,
       CASE WHEN d.void THEN ' ' ELSE COALESCE(NULLIF(d.cod_cta, ''), ' ') END cod_cta,
       CASE WHEN d.modelo IN ('57', '63', '67') THEN CAST(d.mun_orig AS varchar) END cod_mun_orig,
       CASE WHEN d.modelo IN ('57', '63', '67') THEN CAST(d.mun_dest AS varchar) END cod_mun_dest,
       d.id_nota_fiscal
  FROM d
 ORDER BY d.ordem, d.modelo, d.serie, d.documento, d.id_nota_fiscal, d.cod_cta NULLS FIRST, d.chave
