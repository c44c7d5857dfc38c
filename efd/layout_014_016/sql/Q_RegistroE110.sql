/* The own-ICMS settlement: the totals and balances of the settlement row (a principal one); the
   adjustment entries by the third and fourth characters of their codes, exactly those E111
   lists; the adjustments of the documents as the file's own adjustment lines carried them (run
   values kept while blocks C and D were written, by the effect their code gives). Where the
   state takes the funds as information (E115) they are no debit of this settlement: neither a
   special debit here nor an obligation of E116. A row of zeros when the settlement has no such
   row. */
WITH a AS (
  SELECT api.*
    FROM telva_fis.apuracao_icms api
   WHERE api.id_apuracao_icms = :id_apuracao_icms AND api.tipo = 'P'
),
aj AS (
  SELECT substr(e.codigo_ajuste, 3, 1) p3, substr(e.codigo_ajuste, 4, 1) p4, e.valor
    FROM telva_fis.efd014_ajustes_e111(:id_apuracao_icms, CAST(:leiaute AS varchar)) e
),
somas AS (
  SELECT a.valor_saida vl_tot_debitos,
         CAST(:aj_doc_debitos AS numeric) vl_aj_debitos,
         (SELECT sum(valor) FROM aj WHERE p3 = '0' AND p4 = '0') vl_tot_aj_debitos,
         a.estorno_credito vl_estornos_cred,
         a.valor_entrada vl_tot_creditos,
         CAST(:aj_doc_creditos AS numeric) vl_aj_creditos,
         (SELECT sum(valor) FROM aj WHERE p3 = '0' AND p4 = '2') vl_tot_aj_creditos,
         a.estorno_debito vl_estornos_deb,
         a.saldo_credor_periodo_anterior vl_sld_credor_ant,
         a.saldo_devedor vl_sld_apurado,
         a.deducao vl_tot_ded,
         a.imposto_recolher vl_icms_recolher,
         a.saldo_credor_transportar vl_sld_credor_transportar,
         COALESCE((SELECT sum(valor) FROM aj WHERE p3 = '0' AND p4 = '5'), 0)
         + CAST(:aj_doc_deb_esp AS numeric) deb_esp,
         (SELECT sum(valor) FROM aj WHERE p3 = '0' AND p4 = '1') calc_estornos_cred,
         (SELECT sum(valor) FROM aj WHERE p3 = '0' AND p4 = '3') calc_estornos_deb,
         COALESCE((SELECT sum(valor) FROM aj WHERE p3 = '0' AND p4 = '4'), 0)
         + CAST(:aj_doc_deducoes AS numeric) calc_tot_ded
    FROM a
  UNION ALL
  SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
),
e110 AS (
  SELECT sum(COALESCE(vl_tot_debitos, 0)) vl_tot_debitos, sum(COALESCE(vl_aj_debitos, 0)) vl_aj_debitos,
         sum(COALESCE(vl_tot_aj_debitos, 0)) vl_tot_aj_debitos, sum(COALESCE(vl_estornos_cred, 0)) vl_estornos_cred,
         sum(COALESCE(vl_tot_creditos, 0)) vl_tot_creditos, sum(COALESCE(vl_aj_creditos, 0)) vl_aj_creditos,
         sum(COALESCE(vl_tot_aj_creditos, 0)) vl_tot_aj_creditos, sum(COALESCE(vl_estornos_deb, 0)) vl_estornos_deb,
         sum(COALESCE(vl_sld_credor_ant, 0)) vl_sld_credor_ant, sum(COALESCE(vl_sld_apurado, 0)) vl_sld_apurado,
         sum(COALESCE(vl_tot_ded, 0)) vl_tot_ded, sum(COALESCE(vl_icms_recolher, 0)) vl_icms_recolher,
         sum(COALESCE(vl_sld_credor_transportar, 0)) vl_sld_credor_transportar, sum(COALESCE(deb_esp, 0)) deb_esp,
         sum(COALESCE(calc_estornos_cred, 0)) calc_estornos_cred, sum(COALESCE(calc_estornos_deb, 0)) calc_estornos_deb,
         sum(COALESCE(calc_tot_ded, 0)) calc_tot_ded
    FROM somas
)
#include registro_e110
