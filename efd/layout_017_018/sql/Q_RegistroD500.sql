/* Communication and telecommunication invoices of the period routed to D500, situations 04 and
   05 left out: entries by the later of entry and issue date, exits by issue date (not those
   D600 consolidates). One row per document, whatever accounts its items carry (COD_CTA the greatest),
   by number. Situations 02 and 03 keep no participant, no date of entry, no amounts and no account. */
SELECT /*PRG# 8819*/ 'D500' reg,
       CAST(d.tipo_documento AS varchar) ind_oper,
       CAST(d.emitente AS varchar) ind_emit,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(CAST(d.id_entidade AS varchar), ' ') END cod_part,
       d.cod_mod,
       d.cod_sit,
       COALESCE(NULLIF(substr(telva.retira_espacos(COALESCE(d.serie, '')), 1, 3), ''), ' ') ser,
       ' ' sub,
#include registro_d500_valores
       -- The code under which 0450 lists the observation of the document.
       CASE WHEN d.cancelada THEN ' '
            ELSE COALESCE((SELECT t.codigo FROM telva_nfe.efd_texto_complementar t
                            WHERE t.tipo = '0450' AND t.texto = telva_nfe.efd_texto(d.observacoes)), ' ') END cod_inf,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(d.vl_pis, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_pis,
       CASE WHEN d.cancelada THEN ' ' ELSE replace(telva_fis.efd_mascara(d.vl_cofins, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END vl_cofins,
       CASE WHEN d.cancelada THEN ' ' ELSE COALESCE(NULLIF(d.cod_cta, ''), ' ') END cod_cta,
       CASE WHEN d.situacao_nfe IN ('C', 'G') THEN ' ' ELSE '1' END tp_assinante,
       d.id_nota_fiscal
  FROM (SELECT v.id_nota_fiscal, v.tipo_documento, v.emitente, v.id_entidade, trim(v.modelo) cod_mod, v.cod_sit,
               v.cod_sit IN ('02', '03') cancelada, v.situacao_nfe, v.serie, v.documento, v.data_emissao,
               v.data_saida_entrada, v.valor_total, v.observacoes,
               sum(trunc(COALESCE(v.valor_desconto, 0), 2)) vl_desc,
               sum(trunc(COALESCE(v.base_calculo_icms, 0), 2)) vl_bc_icms,
               sum(trunc(COALESCE(v.valor_icms, 0), 2)) vl_icms,
               sum(trunc(COALESCE(v.valor_pis, 0), 2)) vl_pis,
               sum(trunc(COALESCE(v.valor_cofins, 0), 2)) vl_cofins,
               max(NULLIF(v.cod_cta_item, '')) cod_cta
          FROM telva_nfe.v_item_nota_fiscal v
         WHERE v.codigo_empresa IN (
#include empresas_do_arquivo_018
         )
           AND CASE WHEN v.tipo_documento = 0
                    THEN greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
                    ELSE v.data_emissao END >= :data_inicial
           AND CASE WHEN v.tipo_documento = 0
                    THEN greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
                    ELSE v.data_emissao END < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = 'D500'
           AND v.cod_sit NOT IN ('04', '05')
           AND NOT telva_fis.efd_conta_consolidada(v.tipo_documento, v.registro_efd, v.ind_perfil, v.modelo)
         GROUP BY v.id_nota_fiscal, v.tipo_documento, v.emitente, v.id_entidade, v.modelo, v.cod_sit,
                  v.situacao_nfe, v.serie, v.documento, v.data_emissao, v.data_saida_entrada, v.valor_total,
                  v.observacoes) d
 ORDER BY substr(CAST(d.documento AS varchar), 1, 9), d.id_nota_fiscal
