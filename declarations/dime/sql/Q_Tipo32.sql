#include grupo_e_mes
#include saidas_do_mes
,st AS (
  SELECT sum(s.valor_saida) AS retido, sum(s.saldo_credor_periodo_anterior) AS anterior,
         sum(COALESCE((SELECT sum(i.valor) FROM telva_fis.apuracao_icms_item i
                         JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                        WHERE i.id_apuracao_icms = a.id_apuracao_icms AND h.tipo = 'C' AND h.estorno = 0), 0)) AS outros,
         sum(s.imposto_recolher) AS recolher, sum(s.saldo_credor_transportar) AS transportar
    FROM telva_fis.apuracao_icms a
    JOIN telva_fis.apuracao_icms_st s ON s.id_apuracao_icms = a.id_apuracao_icms
   WHERE a.tipo = 'P' AND a.mes = :mes AND a.ano = :ano
     AND a.codigo_empresa IN (SELECT codigo_empresa FROM grupo)),
docs AS (
  SELECT sum(n.total_item) AS produtos, sum(n.vlr_ipi_item) AS ipi,
         sum(CASE WHEN COALESCE(n.aliquota_icms, 0) = 0 THEN 0 ELSE n.base_calculo_icms END) AS base,
         sum(n.valor_icms) AS icms, sum(n.base_calculo_icms_st) AS base_st
    FROM saidas n
   WHERE COALESCE(n.registro_54, 0) = 1 AND COALESCE(n.valor_icms_st, 0) > 0)
SELECT '010' || telva_fis.valor_declaracao(docs.produtos, 17, '32', 'VALOR_PRODUTOS') AS valor_produtos,
       '020' || telva_fis.valor_declaracao(docs.ipi, 17, '32', 'VALOR_IPI') AS valor_ipi,
       '030' || telva_fis.valor_declaracao(0, 17, '32', 'DESPESAS_ACESSORIAS') AS despesas_acessorias,
       '040' || telva_fis.valor_declaracao(docs.base, 17, '32', 'BASE_CALCULO') AS base_calculo,
       '050' || telva_fis.valor_declaracao(docs.icms, 17, '32', 'VALOR_ICMS') AS valor_icms,
       '060' || telva_fis.valor_declaracao(docs.base_st, 17, '32', 'BASE_SUBSTITUICAO') AS base_substituicao,
       '070' || telva_fis.valor_declaracao(st.retido, 17, '32', 'IMPOST_RETIDO_ST') AS impost_retido_st,
       '080' || telva_fis.valor_declaracao(st.retido, 17, '32', 'TOTAL_DEBITOS') AS total_debitos,
       '090' || telva_fis.valor_declaracao(st.anterior, 17, '32', 'SALDO_C_PERIODO_ANT_ST') AS saldo_c_periodo_ant_st,
       '100' || telva_fis.valor_declaracao(0, 17, '32', 'DEV_MERC_DESFAZIMENTO_VENDA') AS dev_merc_desfazimento_venda,
       '110' || telva_fis.valor_declaracao(0, 17, '32', 'RESSARCIMENTO_ICMS_ST') AS ressarcimento_icms_st,
       '120' || telva_fis.valor_declaracao(st.outros, 17, '32', 'VALOR_OUTROS_CREDITOS') AS valor_outros_creditos,
       '130' || telva_fis.valor_declaracao(COALESCE(st.outros, 0) + COALESCE(st.anterior, 0), 17, '32', 'TOTAL_CREDITOS') AS total_creditos,
       '140' || telva_fis.valor_declaracao(0, 17, '32', 'IMPOST_1_DECENDIO') AS impost_1_decendio,
       '150' || telva_fis.valor_declaracao(0, 17, '32', 'IMPOST_2_DECENDIO') AS impost_2_decendio,
       '155' || telva_fis.valor_declaracao(0, 17, '32', 'ANT_COMBUSTIVEIS_LIQUIDOS_GAS') AS ant_combustiveis_liquidos_gas,
       '160' || telva_fis.valor_declaracao(0, 17, '32', 'TOT_AJUSTES_APURACAO_DECENDIAL') AS tot_ajustes_apuracao_decendial,
       '999' || telva_fis.valor_declaracao(st.recolher, 17, '32', 'IMPOSTO_RECOLHER_ST') AS imposto_recolher_st,
       '998' || telva_fis.valor_declaracao(st.transportar, 17, '32', 'SALDO_CREDOR_TRANSPORTAR_ST') AS saldo_credor_transportar_st
  FROM docs, st
