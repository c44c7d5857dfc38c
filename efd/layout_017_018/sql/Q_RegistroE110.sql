/* The own-ICMS settlement (a principal one) as the guide balances it: the document totals of
   the settlement row; the adjustments of the documents as the file's own adjustment lines of
   the documents carried them (run values kept while blocks C and D were written, by the effect
   the third character of their code gives); the adjustment entries by the kind the fourth
   character of their code gives, exactly those E111 lists; the balance, the amount to pay and
   the credit carried over from those fields. Where the state takes the funds as information
   (E115) they are no debit of this settlement: neither a special debit here nor an obligation
   of E116. A missing settlement row gives zeros. Amounts truncated to the cent. */
WITH a AS (
  SELECT api.valor_saida, api.valor_entrada, api.saldo_credor_periodo_anterior
    FROM telva_fis.apuracao_icms api
   WHERE api.id_apuracao_icms = :id_apuracao_icms AND api.tipo = 'P'
  UNION ALL
  SELECT 0, 0, 0
),
aj AS (
  SELECT substr(e.codigo_ajuste, 3, 1) p3, substr(e.codigo_ajuste, 4, 1) p4, round(e.valor, 2) valor
    FROM telva_fis.efd_ajustes_e111(:id_apuracao_icms) e
),
c AS (
  SELECT trunc(sum(a.valor_saida), 2) vl_tot_debitos,
         trunc(CAST(:aj_doc_debitos AS numeric), 2) vl_aj_debitos,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '0') vl_tot_aj_debitos,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '1') vl_estornos_cred,
         trunc(sum(a.valor_entrada), 2) vl_tot_creditos,
         trunc(CAST(:aj_doc_creditos AS numeric), 2) vl_aj_creditos,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '2') vl_tot_aj_creditos,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '3') vl_estornos_deb,
         trunc(sum(a.saldo_credor_periodo_anterior), 2) vl_sld_credor_ant,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '4')
           + trunc(CAST(:aj_doc_deducoes AS numeric), 2) vl_tot_ded,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '5')
           + trunc(CAST(:aj_doc_deb_esp AS numeric), 2) deb_esp
    FROM a
),
s AS (
  SELECT c.*,
         c.vl_tot_debitos + c.vl_aj_debitos + c.vl_tot_aj_debitos + c.vl_estornos_cred
         - (c.vl_tot_creditos + c.vl_aj_creditos + c.vl_tot_aj_creditos + c.vl_estornos_deb + c.vl_sld_credor_ant) saldo
    FROM c
),
t AS (
  SELECT s.*, greatest(s.saldo, 0) vl_sld_apurado, greatest(s.saldo, 0) - s.vl_tot_ded a_recolher FROM s
)
SELECT /*PRG# 8819*/ 'E110' reg,
       replace(to_char(t.vl_tot_debitos, 'FM9999999999999990.00'), '.', ',') vl_tot_debitos,
       replace(to_char(t.vl_aj_debitos, 'FM9999999999999990.00'), '.', ',') vl_aj_debitos,
       replace(to_char(t.vl_tot_aj_debitos, 'FM9999999999999990.00'), '.', ',') vl_tot_aj_debitos,
       replace(to_char(t.vl_estornos_cred, 'FM9999999999999990.00'), '.', ',') vl_estornos_cred,
       replace(to_char(t.vl_tot_creditos, 'FM9999999999999990.00'), '.', ',') vl_tot_creditos,
       replace(to_char(t.vl_aj_creditos, 'FM9999999999999990.00'), '.', ',') vl_aj_creditos,
       replace(to_char(t.vl_tot_aj_creditos, 'FM9999999999999990.00'), '.', ',') vl_tot_aj_creditos,
       replace(to_char(t.vl_estornos_deb, 'FM9999999999999990.00'), '.', ',') vl_estornos_deb,
       replace(to_char(t.vl_sld_credor_ant, 'FM9999999999999990.00'), '.', ',') vl_sld_credor_ant,
       replace(to_char(t.vl_sld_apurado, 'FM9999999999999990.00'), '.', ',') vl_sld_apurado,
       replace(to_char(t.vl_tot_ded, 'FM9999999999999990.00'), '.', ',') vl_tot_ded,
       replace(to_char(greatest(t.a_recolher, 0), 'FM9999999999999990.00'), '.', ',') vl_icms_recolher,
       replace(to_char(greatest(-t.saldo, 0) + greatest(-t.a_recolher, 0), 'FM9999999999999990.00'), '.', ',')
         vl_sld_credor_transportar,
       replace(to_char(t.deb_esp, 'FM9999999999999990.00'), '.', ',') deb_esp
  FROM t
