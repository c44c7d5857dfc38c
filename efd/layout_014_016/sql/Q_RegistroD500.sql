/* Communication and telecommunication documents of the period routed to D500, of the layout's
   companies: entries by the later of entry and issue date, exits by issue date (not those D600
   consolidates). One line per document and account of its items, by number. A voided document (situations
   02 and 03) keeps no participant, date of entry or amounts. */
WITH docs AS (
  SELECT v.id_nota_fiscal, v.tipo_documento, v.emitente, v.cod_part, trim(v.modelo) cod_mod, v.cod_sit,
         v.situacao_nfe, v.serie, v.documento, v.data_emissao, v.data_saida_entrada, v.valor_total, v.cod_obs,
         COALESCE(v.cod_cta_item, ' ') cod_cta,
         sum(trunc(COALESCE(v.valor_desconto, 0), 2)) vl_desc,
         sum(trunc(COALESCE(v.base_calculo_icms, 0), 2)) vl_bc_icms,
         sum(trunc(COALESCE(v.valor_icms, 0), 2)) vl_icms,
         sum(trunc(COALESCE(v.valor_pis, 0), 2)) vl_pis,
         sum(trunc(COALESCE(v.valor_cofins, 0), 2)) vl_cofins
    FROM telva_nfe.v_item_nota_fiscal v
   WHERE v.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND v.registro_efd = 'D500'
     AND ((v.tipo_documento = 0
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao) >= date_trunc('day', CAST(:data_inicial AS timestamp))
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
               < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
          OR (v.tipo_documento = 1 AND NOT telva_fis.efd_conta_consolidada(v.tipo_documento, v.registro_efd, v.ind_perfil, v.modelo)
              AND v.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
              AND v.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
   GROUP BY v.id_nota_fiscal, v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.situacao_nfe, v.serie,
            v.documento, v.data_emissao, v.data_saida_entrada, v.valor_total, v.cod_obs, COALESCE(v.cod_cta_item, ' ')
),
d AS (SELECT docs.*, cod_sit IN ('02', '03') inutilizada FROM docs)
SELECT /*PRG# 8819*/ 'D500' reg,
       d.tipo_documento ind_oper,
       d.emitente ind_emit,
       CASE WHEN d.inutilizada THEN ' ' ELSE COALESCE(CAST(d.cod_part AS varchar), ' ') END cod_part,
       d.cod_mod,
       d.cod_sit,
       COALESCE(NULLIF(telva.retira_espacos(substr(COALESCE(d.serie, ''), 1, 3)), ''), ' ') ser,
       ' ' sub,
       substr(CAST(d.documento AS varchar), 1, 9) num_doc,
       to_char(d.data_emissao, 'DDMMYYYY') dt_doc,
       CASE WHEN d.inutilizada THEN ' ' ELSE COALESCE(to_char(d.data_saida_entrada, 'DDMMYYYY'), ' ') END dt_a_p,
       CASE WHEN d.inutilizada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(COALESCE(d.valor_total, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_doc,
       CASE WHEN d.inutilizada THEN ' ' ELSE replace(telva_fis.efd_mascara(d.vl_desc, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_desc,
       CASE WHEN d.inutilizada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(COALESCE(d.valor_total, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_serv,
       CASE WHEN d.inutilizada THEN ' ' ELSE '0' END vl_serv_nt,
       CASE WHEN d.inutilizada THEN ' ' ELSE '0' END vl_terc,
       CASE WHEN d.inutilizada THEN ' ' ELSE '0' END vl_da,
       CASE WHEN d.inutilizada THEN ' ' ELSE replace(telva_fis.efd_mascara(d.vl_bc_icms, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_bc_icms,
       CASE WHEN d.inutilizada THEN ' ' ELSE replace(telva_fis.efd_mascara(d.vl_icms, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_icms,
       CASE WHEN d.inutilizada THEN ' ' ELSE COALESCE(NULLIF(trim(CAST(d.cod_obs AS varchar)), ''), ' ') END cod_inf,
       CASE WHEN d.inutilizada THEN ' ' ELSE replace(telva_fis.efd_mascara(d.vl_pis, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_pis,
       CASE WHEN d.inutilizada THEN ' ' ELSE replace(telva_fis.efd_mascara(d.vl_cofins, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_cofins,
       d.cod_cta,
       CASE WHEN d.situacao_nfe IN ('C', 'G') THEN ' ' ELSE '1' END tp_assinante,
       d.id_nota_fiscal
  FROM d
 ORDER BY d.documento, d.id_nota_fiscal, d.cod_cta
