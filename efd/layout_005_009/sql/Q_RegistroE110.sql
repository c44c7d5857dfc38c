/* The own-ICMS settlement as it was stored: the totals and balances of the principal settlement
   row (a row of zeros without it); the adjustment entries that E111 lists
   (telva_fis.efd009_ajustes_e111) by the kind the fourth character of their code gives, own-ICMS
   codes only (third character 0): other debits, other credits and special debits. The
   documents of these layouts carry no adjustment of their own. */
WITH a AS (
  SELECT api.valor_saida, api.valor_entrada, api.saldo_credor_periodo_anterior, api.estorno_credito,
         api.estorno_debito, api.saldo_devedor, api.deducao, api.imposto_recolher, api.saldo_credor_transportar
    FROM telva_fis.apuracao_icms api
   WHERE api.id_apuracao_icms = :id_apuracao_icms AND api.tipo = 'P'
  UNION ALL
  SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0
),
aj AS (
  SELECT substr(e.codigo_ajuste, 4, 1) tipo, trunc(e.valor, 2) valor
    FROM telva_fis.efd009_ajustes_e111(:id_apuracao_icms) e
   WHERE substr(e.codigo_ajuste, 3, 1) = '0'
),
e110 AS (
  SELECT sum(COALESCE(a.valor_saida, 0)) vl_tot_debitos,
         0 vl_aj_debitos,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE tipo = '0') vl_tot_aj_debitos,
         sum(COALESCE(a.estorno_credito, 0)) vl_estornos_cred,
         sum(COALESCE(a.valor_entrada, 0)) vl_tot_creditos,
         0 vl_aj_creditos,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE tipo = '2') vl_tot_aj_creditos,
         sum(COALESCE(a.estorno_debito, 0)) vl_estornos_deb,
         sum(COALESCE(a.saldo_credor_periodo_anterior, 0)) vl_sld_credor_ant,
         sum(COALESCE(a.saldo_devedor, 0)) vl_sld_apurado,
         sum(COALESCE(a.deducao, 0)) vl_tot_ded,
         sum(COALESCE(a.imposto_recolher, 0)) vl_icms_recolher,
         sum(COALESCE(a.saldo_credor_transportar, 0)) vl_sld_credor_transportar,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE tipo = '5') deb_esp,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE tipo = '1') calc_estornos_cred,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE tipo = '3') calc_estornos_deb,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE tipo = '4') calc_tot_ded
    FROM a
)
#include registro_e110
