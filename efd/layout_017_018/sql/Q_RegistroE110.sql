/* The own-ICMS settlement (a principal one) as it was stored: the totals and balances of the
   settlement row; the adjustments of the documents as the file's own adjustment lines of the
   documents carried them (run values kept while blocks C and D were written, by the effect
   the third character of their code gives); the adjustment entries by the kind the fourth
   character of their code gives, exactly those E111 lists. Where the state takes the funds as
   information (E115) they are no debit of this settlement: neither a special debit here nor an
   obligation of E116. A missing settlement row gives zeros. */
WITH a AS (
  SELECT api.valor_saida, api.valor_entrada, api.saldo_credor_periodo_anterior, api.estorno_credito,
         api.estorno_debito, api.saldo_devedor, api.deducao, api.imposto_recolher, api.saldo_credor_transportar
    FROM telva_fis.apuracao_icms api
   WHERE api.id_apuracao_icms = :id_apuracao_icms AND api.tipo = 'P'
  UNION ALL
  SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0
),
aj AS (
  SELECT substr(e.codigo_ajuste, 3, 1) p3, substr(e.codigo_ajuste, 4, 1) p4, round(e.valor, 2) valor
    FROM telva_fis.efd_ajustes_e111(:id_apuracao_icms) e
),
e110 AS (
  SELECT sum(COALESCE(a.valor_saida, 0)) vl_tot_debitos,
         CAST(:aj_doc_debitos AS numeric) vl_aj_debitos,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '0') vl_tot_aj_debitos,
         sum(COALESCE(a.estorno_credito, 0)) vl_estornos_cred,
         sum(COALESCE(a.valor_entrada, 0)) vl_tot_creditos,
         CAST(:aj_doc_creditos AS numeric) vl_aj_creditos,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '2') vl_tot_aj_creditos,
         sum(COALESCE(a.estorno_debito, 0)) vl_estornos_deb,
         sum(COALESCE(a.saldo_credor_periodo_anterior, 0)) vl_sld_credor_ant,
         sum(COALESCE(a.saldo_devedor, 0)) vl_sld_apurado,
         sum(COALESCE(a.deducao, 0)) vl_tot_ded,
         sum(COALESCE(a.imposto_recolher, 0)) vl_icms_recolher,
         sum(COALESCE(a.saldo_credor_transportar, 0)) vl_sld_credor_transportar,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '5')
           + trunc(CAST(:aj_doc_deb_esp AS numeric), 2) deb_esp,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '1') calc_estornos_cred,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '3') calc_estornos_deb,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '4')
           + trunc(CAST(:aj_doc_deducoes AS numeric), 2) calc_tot_ded
    FROM a
)
#include registro_e110
