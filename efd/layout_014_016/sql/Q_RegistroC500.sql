/* Utility documents (electricity, water, gas) with a value: entries by the later of entry and
   issue date, exits by issue date but for those C600 consolidates. One row per document, by
   number and key. A voided
   document (02, 03) keeps its number and date of document only. Layout 015 and 014 write the
   first 33 fields. */
WITH documentos AS (
  SELECT v.id_nota_fiscal, v.tipo_documento, v.emitente, v.id_entidade, trim(v.modelo) modelo, v.cod_sit,
         v.cod_sit IN ('02', '03') cancelada, v.serie, v.documento, v.data_emissao, v.data_saida_entrada,
         v.valor_total, v.cod_obs, v.codigo_tipo_ligacao, v.codigo_grupo_tensao, v.chave_acesso,
         ' ' ind_dest, ' ' cod_mun_dest,
         sum(COALESCE(v.valor_desconto, 0)) vl_desc, sum(COALESCE(v.despesas_acessorias, 0)) vl_da,
         sum(COALESCE(v.base_calculo_icms, 0)) vl_bc_icms, sum(COALESCE(v.valor_icms, 0)) vl_icms,
         sum(COALESCE(v.valor_pis, 0)) vl_pis, sum(COALESCE(v.valor_cofins, 0)) vl_cofins
    FROM telva_fis.v_nota_entrada_icms v
   WHERE v.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND greatest(v.data_saida_entrada, v.data_emissao) >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND greatest(v.data_saida_entrada, v.data_emissao) < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND v.registro_efd = 'C500'
     AND v.valor_total > 0
   GROUP BY v.id_nota_fiscal, v.tipo_documento, v.emitente, v.id_entidade, v.modelo, v.cod_sit, v.serie,
            v.documento, v.data_emissao, v.data_saida_entrada, v.valor_total, v.cod_obs,
            v.codigo_tipo_ligacao, v.codigo_grupo_tensao, v.chave_acesso
  UNION ALL
  SELECT v.id_nota_fiscal, v.tipo_documento, v.emitente, v.id_entidade, trim(v.modelo), v.cod_sit,
         v.cod_sit IN ('02', '03'), v.serie, v.documento, v.data_emissao, v.data_saida_entrada,
         v.valor_total, v.cod_obs, v.codigo_tipo_ligacao, v.codigo_grupo_tensao, v.chave_acesso,
         '1', COALESCE(CAST(v.codigo_municipio AS varchar), ' '),
         sum(COALESCE(v.valor_desconto, 0)), sum(COALESCE(v.despesas_acessorias, 0)),
         sum(COALESCE(v.base_calculo_icms, 0)), sum(COALESCE(v.valor_icms, 0)),
         sum(COALESCE(v.valor_pis, 0)), sum(COALESCE(v.valor_cofins, 0))
    FROM telva_fis.v_nota_saida_icms v
   WHERE v.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND v.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND v.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND v.registro_efd = 'C500'
     AND v.valor_total > 0
     AND NOT telva_fis.efd_conta_consolidada(v.tipo_documento, v.registro_efd, v.ind_perfil, v.modelo)
   GROUP BY v.id_nota_fiscal, v.tipo_documento, v.emitente, v.id_entidade, v.modelo, v.cod_sit, v.serie,
            v.documento, v.data_emissao, v.data_saida_entrada, v.valor_total, v.cod_obs,
            v.codigo_tipo_ligacao, v.codigo_grupo_tensao, v.chave_acesso, v.codigo_municipio
)
SELECT /*PRG# 8819*/ 'C500' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       CAST(d.emitente AS varchar) ind_emit,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(CAST(d.id_entidade AS varchar), ' ') END cod_part,
       d.modelo cod_mod,
#include registro_c500_identificacao
       CASE WHEN d.cancelada THEN ' ' ELSE to_char(greatest(d.data_saida_entrada, d.data_emissao), 'DDMMYYYY') END dt_e_s,
#include registro_c500_valores
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(NULLIF(d.cod_obs, ''), ' ') END cod_inf,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_pis, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_pis,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_cofins, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_cofins,
       COALESCE(CAST(d.codigo_tipo_ligacao AS varchar), ' ') tp_ligacao,
       COALESCE(lpad(NULLIF(trim(d.codigo_grupo_tensao), ''), 2, '0'), ' ') cod_grupo_tensao,
       CASE WHEN d.modelo = '66' THEN COALESCE(NULLIF(d.chave_acesso, ''), ' ') ELSE ' ' END chv_doce,
       CASE WHEN d.modelo = '66' THEN '1' ELSE ' ' END fin_doce,
#include registro_c500_referencias
  FROM documentos d
 ORDER BY d.documento, d.id_nota_fiscal
