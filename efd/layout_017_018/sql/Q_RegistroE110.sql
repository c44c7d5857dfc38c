/* The own-ICMS settlement (a principal one) as it was stored (apuracao_icms_gravada); the
   adjustments of the documents as the file's own adjustment lines of the documents carried them
   (run values kept while blocks C and D were written, by the effect the third character of
   their code gives); the adjustment entries by the kind the fourth character of their code
   gives, exactly those E111 lists (in layout 017 the CAT 66 adjustments of the documents as
   well, ajustes_cat66_e111). Where the state takes the funds as information (E115) they
   are no debit of this settlement: neither a special debit here nor an obligation of E116. */
WITH
#include apuracao_icms_gravada
, aj AS (
  SELECT substr(e.codigo_ajuste, 3, 1) p3, substr(e.codigo_ajuste, 4, 1) p4, round(e.valor, 2) valor
    FROM telva_fis.efd_ajustes_e111(:id_apuracao_icms) e
  UNION ALL
  SELECT substr(c.cod_aj_apur, 3, 1), substr(c.cod_aj_apur, 4, 1), c.valor
    FROM (
#include ajustes_cat66_e111
         ) c
),
e110 AS (
  SELECT g.*,
         CAST(:aj_doc_debitos AS numeric) vl_aj_debitos,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '0') vl_tot_aj_debitos,
         CAST(:aj_doc_creditos AS numeric) vl_aj_creditos,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '2') vl_tot_aj_creditos,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '5')
           + trunc(CAST(:aj_doc_deb_esp AS numeric), 2) deb_esp,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '1') calc_estornos_cred,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '3') calc_estornos_deb,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE p3 = '0' AND p4 = '4')
           + trunc(CAST(:aj_doc_deducoes AS numeric), 2) calc_tot_ded
    FROM gravada g
)
#include registro_e110
