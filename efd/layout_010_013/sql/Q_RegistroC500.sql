/* The utility bills of the period with a value, one row per bill: entries by the later of entry
   and issue date, exits by issue date but for those C600 consolidates. A cancelled bill (02,
   03) keeps its identification and issue date. COD_INF is the code 0450 lists the bill's
   observation under: in layouts 005 to 007 an observation with some text, later one not blank.
   Layouts 005 to 007 write neither the connection type nor the voltage group. */
SELECT /*PRG# 8819*/ 'C500' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       CAST(d.emitente AS varchar) ind_emit,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(CAST(d.cod_part AS varchar), ' ') END cod_part,
       d.modelo cod_mod,
#include registro_c500_identificacao
       CASE WHEN d.cancelada THEN ' '
            ELSE COALESCE(to_char(greatest(d.data_saida_entrada, d.data_emissao), 'DDMMYYYY'), ' ') END dt_e_s,
#include registro_c500_valores
       CASE WHEN d.cod_sit IN ('02', '03', '04', '05')
                 OR CASE WHEN CAST(:leiaute AS varchar) <= '007' THEN NOT telva_fis.efd_observacao_com_texto(d.observacoes)
                         ELSE NULLIF(trim(d.observacoes), '') IS NULL END THEN ' '
            ELSE to_char(mod(d.id_nota_fiscal, 1000000), 'FM000000') END cod_inf,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_pis, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_pis,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(trunc(d.vl_cofins, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_cofins,
       CASE WHEN CAST(:leiaute AS varchar) <= '007' THEN ' '
            ELSE COALESCE(CAST(d.codigo_tipo_ligacao AS varchar), ' ') END tp_ligacao,
       CASE WHEN CAST(:leiaute AS varchar) <= '007' THEN ' '
            ELSE COALESCE(telva_fis.efd_mascara(CAST(d.codigo_grupo_tensao AS numeric), 'FM00', 99.5), ' ') END cod_grupo_tensao,
       d.id_nota_fiscal
  FROM (SELECT v.id_nota_fiscal, v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento,
               v.data_emissao, v.data_saida_entrada, v.valor_total, v.observacoes, v.codigo_tipo_ligacao,
               v.codigo_grupo_tensao, v.cod_sit IN ('02', '03') cancelada,
               sum(COALESCE(v.valor_desconto, 0)) vl_desc, sum(COALESCE(v.despesas_acessorias, 0)) vl_da,
               sum(COALESCE(v.base_calculo_icms, 0)) vl_bc_icms, sum(COALESCE(v.valor_icms, 0)) vl_icms,
               sum(COALESCE(v.valor_pis, 0)) vl_pis, sum(COALESCE(v.valor_cofins, 0)) vl_cofins
          FROM telva_fis.v_nota_entrada_icms v
         WHERE v.codigo_empresa = :codigo_empresa
           AND v.registro_efd = 'C500'
           AND v.valor_total > 0
           AND greatest(v.data_saida_entrada, v.data_emissao) >= CAST(:data_inicial AS timestamp)
           AND greatest(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.data_saida_entrada IS NOT NULL
         GROUP BY v.id_nota_fiscal, v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento,
                  v.data_emissao, v.data_saida_entrada, v.valor_total, v.observacoes, v.codigo_tipo_ligacao,
                  v.codigo_grupo_tensao
        UNION ALL
        SELECT v.id_nota_fiscal, v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento,
               v.data_emissao, v.data_saida_entrada, v.valor_total, v.observacoes, v.codigo_tipo_ligacao,
               v.codigo_grupo_tensao, v.cod_sit IN ('02', '03'),
               sum(COALESCE(v.valor_desconto, 0)), sum(COALESCE(v.despesas_acessorias, 0)),
               sum(COALESCE(v.base_calculo_icms, 0)), sum(COALESCE(v.valor_icms, 0)),
               sum(COALESCE(v.valor_pis, 0)), sum(COALESCE(v.valor_cofins, 0))
          FROM telva_fis.v_nota_saida_icms v
         WHERE v.codigo_empresa = :codigo_empresa
           AND v.registro_efd = 'C500'
           AND v.valor_total > 0
           AND v.data_emissao >= CAST(:data_inicial AS timestamp)
           AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND NOT telva_fis.efd_conta_consolidada(v.tipo_documento, v.registro_efd, v.ind_perfil, v.modelo)
         GROUP BY v.id_nota_fiscal, v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento,
                  v.data_emissao, v.data_saida_entrada, v.valor_total, v.observacoes, v.codigo_tipo_ligacao,
                  v.codigo_grupo_tensao) d
 ORDER BY d.tipo_documento, d.documento, d.id_nota_fiscal
