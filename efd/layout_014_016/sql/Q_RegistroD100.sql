/* Transport documents of the period routed to D100, by full number: exits by issue date (with
   their CT-e and its cities), entries by the later of entry and issue date, both of the
   layout's companies whose postal code has a city, and the voided CT-e numbers of the
   settlement's company. A cancelled document (situations 02 to 05) keeps its identification
   only. The municipalities go to the file for the models 57, 63 and 67, from 016 on also for
   every exit; 014 writes them also for a cancelled document, unpadded. After the 25 fields
   come the columns the children read. */
WITH docs AS (
  SELECT v.id_nota_fiscal, '1' ind_oper, '0' ind_emit, v.cod_part, trim(v.modelo) cod_mod, v.cod_sit,
         v.serie, v.documento, v.data_emissao, v.data_saida_entrada data_a_p, v.valor_total, v.modalidade_frete,
         v.cod_obs,
         CASE WHEN v.situacao_nfe IN ('C', 'G') AND trim(v.modelo) <> '57' THEN NULL ELSE t.chave_acesso END chave,
         sum(COALESCE(v.valor_desconto, 0)) vl_desc,
         -- The base as D190 sums it: the items of CST 040 and 090 add none.
         sum(CASE WHEN right(lpad(COALESCE(NULLIF(trim(CAST(v.cst_icms AS varchar)), ''), '40'), 3, '0'), 2) IN ('40', '90')
                  THEN 0 ELSE COALESCE(v.base_calculo_icms, 0) END) vl_bc_icms,
#include saidas_d100_cte
   WHERE v.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND v.registro_efd = 'D100'
     AND v.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND v.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   GROUP BY v.id_nota_fiscal, v.cod_part, v.modelo, v.cod_sit, v.situacao_nfe, v.serie, v.documento, v.data_emissao,
            v.data_saida_entrada, v.valor_total, v.modalidade_frete, v.cod_obs, t.chave_acesso,
            ci.codigo_municipio_ibge, ce.codigo_municipio_ibge, cf.codigo_municipio_ibge, v.codigo_municipio,
            cd.codigo_municipio_ibge
  UNION ALL
  SELECT v.id_nota_fiscal, '0', COALESCE(CAST(v.emitente AS varchar), '1'), v.cod_part, trim(v.modelo), v.cod_sit,
         v.serie, v.documento, v.data_emissao, greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao),
         v.valor_total, v.modalidade_frete, v.cod_obs,
         CASE WHEN trim(v.modelo) = '57' AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G') THEN v.chave_acesso END,
         sum(COALESCE(v.valor_desconto, 0)),
         sum(CASE WHEN right(lpad(COALESCE(NULLIF(trim(CAST(v.cst_icms AS varchar)), ''), '40'), 3, '0'), 2) IN ('40', '90')
                  THEN 0 ELSE COALESCE(v.base_calculo_icms, 0) END),
         sum(COALESCE(v.valor_icms, 0)), 0,
         max(v.cod_cta_item), n.municipio_origem_frete, n.municipio_destino_frete
    FROM telva_fis.v_nota_entrada_icms v
    JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = v.id_nota_fiscal
    JOIN telva_fin.cep cp ON cp.cep = v.cep_empresa
    JOIN telva_fin.cidade ce ON ce.id_cidade = cp.id_cidade
   WHERE v.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND v.registro_efd = 'D100'
     AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao) >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
         < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   GROUP BY v.id_nota_fiscal, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.situacao_nfe, v.serie, v.documento,
            v.data_emissao, v.data_saida_entrada, v.valor_total, v.modalidade_frete, v.cod_obs, v.chave_acesso,
            n.municipio_origem_frete, n.municipio_destino_frete
  UNION ALL
  SELECT NULL, '1', '0', NULL, '57', '05', i.serie, CAST(NULLIF(regexp_replace(i.numero, '[^0-9]', '', 'g'), '') AS numeric),
         NULL, NULL, 0, NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL
    FROM pkg_cte.ppl_inutilizacao_cte(CAST(:codigo_empresa AS numeric), CAST(:data_inicial AS timestamp),
                                      CAST(:data_final AS timestamp), 1) i
),
d AS (
  SELECT docs.*, cod_sit IN ('02', '03', '04', '05') cancelada,
         CASE WHEN CAST(:leiaute AS varchar) >= '016' THEN cod_mod IN ('57', '63', '67') OR ind_oper = '1'
              ELSE cod_mod IN ('57', '63', '67') END com_municipios
    FROM docs
)
SELECT /*PRG# 8819*/ 'D100' reg,
       d.ind_oper,
       d.ind_emit,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(CAST(d.cod_part AS varchar), ' ') END cod_part,
       d.cod_mod,
       d.cod_sit,
       COALESCE(NULLIF(substr(trim(COALESCE(d.serie, '')), 1, 3), ''), ' ') ser,
       ' ' sub,
       substr(CAST(d.documento AS varchar), 1, 9) num_doc,
       CASE WHEN d.cod_mod IN ('55', '57') THEN COALESCE(NULLIF(trim(d.chave), ''), ' ') ELSE ' ' END chv_cte,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(to_char(d.data_emissao, 'DDMMYYYY'), ' ') END dt_doc,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(to_char(d.data_a_p, 'DDMMYYYY'), ' ') END dt_a_p,
       CASE WHEN d.cancelada OR NULLIF(trim(d.chave), '') IS NULL THEN ' ' ELSE '0' END tp_cte,
       ' ' chv_cte_ref,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(COALESCE(d.valor_total, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_doc,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_desc, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_desc,
       CASE WHEN d.cancelada THEN ' '
            ELSE CASE d.modalidade_frete WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '0'
                      ELSE COALESCE(CAST(d.modalidade_frete AS varchar), ' ') END END ind_frt,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(COALESCE(d.valor_total, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_serv,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_bc_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_bc_icms,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_icms,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_nt, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_nt,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(NULLIF(trim(CAST(d.cod_obs AS varchar)), ''), ' ') END cod_inf,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(NULLIF(trim(d.cod_cta), ''), ' ') END cod_cta,
       CASE WHEN CAST(:leiaute AS varchar) < '015' AND d.com_municipios THEN COALESCE(CAST(d.mun_orig AS varchar), ' ')
            WHEN d.com_municipios AND NOT d.cancelada THEN COALESCE(lpad(CAST(d.mun_orig AS varchar), 7, '0'), ' ')
            ELSE ' ' END cod_mun_orig,
       CASE WHEN CAST(:leiaute AS varchar) < '015' AND d.com_municipios THEN COALESCE(CAST(d.mun_dest AS varchar), ' ')
            WHEN d.com_municipios AND NOT d.cancelada THEN COALESCE(lpad(CAST(d.mun_dest AS varchar), 7, '0'), ' ')
            ELSE ' ' END cod_mun_dest,
       COALESCE(d.id_nota_fiscal, 0) id_nota_fiscal
  FROM d
 ORDER BY d.documento, d.id_nota_fiscal
