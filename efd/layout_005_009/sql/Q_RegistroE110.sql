/* The own-ICMS settlement as it was stored (apuracao_icms_gravada); the adjustment entries that
   E111 lists (telva_fis.efd009_ajustes_e111) by the kind the fourth character of their code
   gives, own-ICMS codes only (third character 0): other debits, other credits and special
   debits. The documents of these layouts carry no adjustment of their own. */
WITH
#include apuracao_icms_gravada
, aj AS (
  SELECT substr(e.codigo_ajuste, 4, 1) tipo, trunc(e.valor, 2) valor
    FROM telva_fis.efd009_ajustes_e111(:id_apuracao_icms) e
   WHERE substr(e.codigo_ajuste, 3, 1) = '0'
),
e110 AS (
  SELECT g.*,
         0 vl_aj_debitos,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE tipo = '0') vl_tot_aj_debitos,
         0 vl_aj_creditos,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE tipo = '2') vl_tot_aj_creditos,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE tipo = '5') deb_esp,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE tipo = '1') calc_estornos_cred,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE tipo = '3') calc_estornos_deb,
         (SELECT COALESCE(sum(valor), 0) FROM aj WHERE tipo = '4') calc_tot_ded
    FROM gravada g
)
#include registro_e110
