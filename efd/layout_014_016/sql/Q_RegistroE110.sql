/* The own-ICMS settlement as it was stored (apuracao_icms_gravada); the adjustment entries by the
   third and fourth characters of their codes, exactly those E111 lists; the adjustments of the
   documents as the file's own adjustment lines carried them (run values kept while blocks C and
   D were written, by the effect their code gives). Where the state takes the funds as
   information (E115) they are no debit of this settlement: neither a special debit here nor an
   obligation of E116. */
WITH
#include apuracao_icms_gravada
, aj AS (
  SELECT substr(e.codigo_ajuste, 3, 1) p3, substr(e.codigo_ajuste, 4, 1) p4, e.valor
    FROM telva_fis.efd014_ajustes_e111(:id_apuracao_icms, CAST(:leiaute AS varchar)) e
),
e110 AS (
  SELECT g.*,
         CAST(:aj_doc_debitos AS numeric) vl_aj_debitos,
         COALESCE((SELECT sum(valor) FROM aj WHERE p3 = '0' AND p4 = '0'), 0) vl_tot_aj_debitos,
         CAST(:aj_doc_creditos AS numeric) vl_aj_creditos,
         COALESCE((SELECT sum(valor) FROM aj WHERE p3 = '0' AND p4 = '2'), 0) vl_tot_aj_creditos,
         COALESCE((SELECT sum(valor) FROM aj WHERE p3 = '0' AND p4 = '5'), 0)
         + CAST(:aj_doc_deb_esp AS numeric) deb_esp,
         COALESCE((SELECT sum(valor) FROM aj WHERE p3 = '0' AND p4 = '1'), 0) calc_estornos_cred,
         COALESCE((SELECT sum(valor) FROM aj WHERE p3 = '0' AND p4 = '3'), 0) calc_estornos_deb,
         COALESCE((SELECT sum(valor) FROM aj WHERE p3 = '0' AND p4 = '4'), 0)
         + CAST(:aj_doc_deducoes AS numeric) calc_tot_ded
    FROM gravada g
)
#include registro_e110
