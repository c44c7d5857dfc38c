/* Communication and telecommunication service documents of the company routed to D500: received
   ones by the later of entry and issue date (none when a date is missing), then issued ones by
   issue date but for those D600 consolidates. One line per document and, from layout 012,
   per account code of its items. Sums add the items' values truncated to the cent; a void
   document (02, 03) keeps its identification, issue date and account. */
WITH l AS (
  SELECT CAST(:leiaute AS varchar) leiaute
),
documentos AS (
  SELECT v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
         v.data_saida_entrada, v.valor_total, v.cod_obs, v.id_nota_fiscal, v.situacao_nfe,
         CASE WHEN l.leiaute >= '012' THEN v.cod_cta_item END cod_cta,
         sum(trunc(v.valor_desconto, 2)) vl_desc, sum(trunc(v.base_calculo_icms, 2)) vl_bc_icms,
         sum(trunc(v.valor_icms, 2)) vl_icms, sum(trunc(v.valor_pis, 2)) vl_pis, sum(trunc(v.valor_cofins, 2)) vl_cofins
    FROM telva_fis.v_nota_entrada_icms v
    CROSS JOIN l
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_saida_entrada IS NOT NULL AND v.data_emissao IS NOT NULL
     AND greatest(v.data_saida_entrada, v.data_emissao) >= CAST(:data_inicial AS timestamp)
     AND greatest(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.registro_efd = 'D500'
   GROUP BY v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
            v.data_saida_entrada, v.valor_total, v.cod_obs, v.id_nota_fiscal, v.situacao_nfe,
            CASE WHEN l.leiaute >= '012' THEN v.cod_cta_item END
  UNION ALL
  SELECT v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
         v.data_saida_entrada, v.valor_total, v.cod_obs, v.id_nota_fiscal, v.situacao_nfe,
         CASE WHEN l.leiaute >= '012' THEN v.cod_cta_item END,
         sum(trunc(v.valor_desconto, 2)), sum(trunc(v.base_calculo_icms, 2)), sum(trunc(v.valor_icms, 2)),
         sum(trunc(v.valor_pis, 2)), sum(trunc(v.valor_cofins, 2))
    FROM telva_fis.v_nota_saida_icms v
    CROSS JOIN l
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_emissao >= CAST(:data_inicial AS timestamp)
     AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.registro_efd = 'D500'
     AND NOT telva_fis.efd_conta_consolidada(v.tipo_documento, v.registro_efd, v.ind_perfil, v.modelo)
   GROUP BY v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
            v.data_saida_entrada, v.valor_total, v.cod_obs, v.id_nota_fiscal, v.situacao_nfe,
            CASE WHEN l.leiaute >= '012' THEN v.cod_cta_item END
),
d AS (
  SELECT x.*, x.cod_sit IN ('02', '03') cancelada FROM documentos x
)
SELECT /*PRG# 8819*/ 'D500' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       CAST(d.emitente AS varchar) ind_emit,
       CASE WHEN d.cancelada THEN ' ' ELSE CAST(d.cod_part AS varchar) END cod_part,
       d.modelo cod_mod,
       d.cod_sit,
       COALESCE(NULLIF(substr(replace(substr(d.serie, 1, 3), ' ', ''), 1, 3), ''), ' ') ser,
       ' ' sub,
#include registro_d500_valores
       CASE WHEN d.cancelada THEN ' ' ELSE d.cod_obs END cod_inf,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(d.vl_pis, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_pis,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(d.vl_cofins, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_cofins,
       COALESCE(NULLIF(d.cod_cta, ''), ' ') cod_cta,
       CASE WHEN d.situacao_nfe IN ('C', 'G') THEN ' ' ELSE '1' END tp_assinante,
       d.id_nota_fiscal
  FROM d
 ORDER BY d.tipo_documento, d.modelo, d.serie, d.documento, d.id_nota_fiscal, d.cod_cta NULLS FIRST
