/* Utility invoices (electricity, water, gas) with a total and situations other than 04 and 05:
   entries by the later of entry and issue date, exits by issue date (not those C600
   consolidates); one row per document, by number and key. Situations 02 and 03 keep only the
   fields up to DT_DOC. */
SELECT /*PRG# 8819*/ 'C500' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       CAST(d.emitente AS varchar) ind_emit,
       CASE WHEN d.cancelada THEN ' ' ELSE CAST(d.id_entidade AS varchar) END cod_part,
       trim(d.modelo) cod_mod,
       d.cod_sit,
       COALESCE(NULLIF(substr(replace(COALESCE(d.serie, ''), ' ', ''), 1, 3), ''), ' ') ser,
       ' ' sub,
       ' ' cod_cons,
       substr(CAST(d.documento AS varchar), 1, 9) num_doc,
       to_char(d.data_emissao, 'DDMMYYYY') dt_doc,
       CASE WHEN d.cancelada THEN ' '
            ELSE to_char(greatest(COALESCE(d.data_saida_entrada, d.data_emissao), d.data_emissao), 'DDMMYYYY') END dt_e_s,
#include registro_c500_valores
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(NULLIF(d.cod_obs, ''), ' ') END cod_inf,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_pis, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_pis,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_cofins, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_cofins,
       -- Layout 017 writes both as they are stored, whatever the kind of connection.
       CASE WHEN CAST(:leiaute AS varchar) = '017' THEN COALESCE(CAST(d.codigo_tipo_ligacao AS varchar), ' ')
            WHEN COALESCE(d.codigo_tipo_ligacao, 0) > 0 THEN CAST(d.codigo_tipo_ligacao AS varchar) ELSE ' ' END tp_ligacao,
       CASE WHEN CAST(:leiaute AS varchar) = '017'
            THEN COALESCE(NULLIF(lpad(trim(d.codigo_grupo_tensao), 2, '0'), ''), ' ')
            WHEN COALESCE(d.codigo_tipo_ligacao, 0) > 0 AND NULLIF(d.codigo_grupo_tensao, '') IS NOT NULL
            THEN lpad(trim(d.codigo_grupo_tensao), 2, '0') ELSE ' ' END cod_grupo_tensao,
       CASE WHEN trim(d.modelo) = '66' THEN COALESCE(NULLIF(d.chave_acesso, ''), ' ') ELSE ' ' END chv_doce,
       CASE WHEN trim(d.modelo) = '66' THEN '1' ELSE ' ' END fin_doce,
#include registro_c500_referencias
  FROM (SELECT v.id_nota_fiscal, v.tipo_documento, v.emitente, v.id_entidade, v.modelo, v.cod_sit,
               v.cod_sit IN ('02', '03') cancelada, v.serie, v.documento, v.data_emissao, v.data_saida_entrada,
               v.valor_total, v.cod_obs, v.codigo_tipo_ligacao, v.codigo_grupo_tensao, v.chave_acesso,
               ' ' ind_dest, ' ' cod_mun_dest,
               sum(COALESCE(v.valor_desconto, 0)) vl_desc, sum(COALESCE(v.despesas_acessorias, 0)) vl_da,
               sum(COALESCE(v.base_calculo_icms, 0)) vl_bc_icms, sum(COALESCE(v.valor_icms, 0)) vl_icms,
               sum(COALESCE(v.valor_pis, 0)) vl_pis, sum(COALESCE(v.valor_cofins, 0)) vl_cofins
          FROM telva_fis.v_nota_entrada_icms v
         WHERE v.codigo_empresa IN (
#include empresas_do_arquivo_018
         )
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao) >= :data_inicial
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
               < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = 'C500'
           AND v.valor_total > 0
           AND v.cod_sit NOT IN ('04', '05')
         GROUP BY v.id_nota_fiscal, v.tipo_documento, v.emitente, v.id_entidade, v.modelo, v.cod_sit, v.serie,
                  v.documento, v.data_emissao, v.data_saida_entrada, v.valor_total, v.cod_obs,
                  v.codigo_tipo_ligacao, v.codigo_grupo_tensao, v.chave_acesso
        UNION ALL
        SELECT v.id_nota_fiscal, v.tipo_documento, v.emitente, v.id_entidade, v.modelo, v.cod_sit,
               v.cod_sit IN ('02', '03'), v.serie, v.documento, v.data_emissao, v.data_saida_entrada,
               v.valor_total, v.cod_obs, v.codigo_tipo_ligacao, v.codigo_grupo_tensao, v.chave_acesso,
               '1', COALESCE(lpad(CAST(v.codigo_municipio AS varchar), 7, '0'), ' '),
               sum(COALESCE(v.valor_desconto, 0)), sum(COALESCE(v.despesas_acessorias, 0)),
               sum(COALESCE(v.base_calculo_icms, 0)), sum(COALESCE(v.valor_icms, 0)),
               sum(COALESCE(v.valor_pis, 0)), sum(COALESCE(v.valor_cofins, 0))
          FROM telva_fis.v_nota_saida_icms v
         WHERE v.codigo_empresa IN (
#include empresas_do_arquivo_018
         )
           AND v.data_emissao >= :data_inicial
           AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = 'C500'
           AND v.valor_total > 0
           AND v.cod_sit NOT IN ('04', '05')
           AND NOT telva_fis.efd_conta_consolidada(v.tipo_documento, v.registro_efd, v.ind_perfil, v.modelo)
         GROUP BY v.id_nota_fiscal, v.tipo_documento, v.emitente, v.id_entidade, v.modelo, v.cod_sit, v.serie,
                  v.documento, v.data_emissao, v.data_saida_entrada, v.valor_total, v.cod_obs,
                  v.codigo_tipo_ligacao, v.codigo_grupo_tensao, v.chave_acesso, v.codigo_municipio) d
 ORDER BY d.documento, d.id_nota_fiscal
