/* Layout 010: the totals of the state of E300, its DIFAL and its FCP row together (the layout has
   one balance for both: the FCP of the operations in its own fields, every other amount the sum
   of the two rows), the adjustment entries summed with the reversals; without a row (the
   company's state line) the line without movement, every amount zero. */
#include apuracao_difal_com_ajustes
s AS (
  SELECT '1' ind_mov, sum(COALESCE(saldo_credor_periodo_anterior, 0)) sld_cred_ant,
         sum(COALESCE(valor_saida_difal, 0)) tot_debitos, sum(outros_debitos) out_deb,
         sum(COALESCE(valor_saida_fcp, 0)) tot_deb_fcp, sum(COALESCE(valor_entrada_difal, 0)) tot_creditos,
         sum(COALESCE(valor_entrada_fcp, 0)) tot_cred_fcp, sum(outros_creditos) out_cred,
         sum(COALESCE(saldo_devedor, 0)) sld_dev_ant, sum(COALESCE(deducao, 0)) deducoes,
         sum(COALESCE(imposto_recolher, 0)) recol, sum(COALESCE(saldo_credor_transportar, 0)) sld_cred_transportar
    FROM r
  HAVING count(*) > 0
  UNION ALL
  SELECT '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
   WHERE NOT EXISTS (SELECT 1 FROM r)
),
-- The balance as the fields compute it (calculado_: the run reports a stored balance that
-- differs).
b AS (
  SELECT s.*,
         trunc(s.tot_debitos, 2) + trunc(s.out_deb, 2) + trunc(s.tot_deb_fcp, 2)
         - (trunc(s.sld_cred_ant, 2) + trunc(s.tot_creditos, 2) + trunc(s.tot_cred_fcp, 2) + trunc(s.out_cred, 2)) saldo
    FROM s
),
c AS (
  SELECT b.*,
#include saldo_difal_calculado
    FROM b
)
SELECT /*PRG# 8819*/ 'E310' reg,
       s.ind_mov ind_mov_difal,
       replace(telva_fis.efd_mascara(trunc(s.sld_cred_ant, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_sld_cred_ant_difal,
       replace(telva_fis.efd_mascara(trunc(s.tot_debitos, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_tot_debitos_difal,
       replace(telva_fis.efd_mascara(trunc(s.out_deb, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_out_deb_difal,
       replace(telva_fis.efd_mascara(trunc(s.tot_deb_fcp, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_tot_deb_fcp,
       replace(telva_fis.efd_mascara(trunc(s.tot_creditos, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_tot_creditos_difal,
       replace(telva_fis.efd_mascara(trunc(s.tot_cred_fcp, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_tot_cred_fcp,
       replace(telva_fis.efd_mascara(trunc(s.out_cred, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_out_cred_difal,
       replace(telva_fis.efd_mascara(trunc(s.sld_dev_ant, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_sld_dev_ant_difal,
       replace(telva_fis.efd_mascara(trunc(s.deducoes, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_deducoes_difal,
       replace(telva_fis.efd_mascara(trunc(s.recol, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_recol,
       replace(telva_fis.efd_mascara(trunc(s.sld_cred_transportar, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_sld_cred_transportar,
       '0' deb_esp_difal,
       CAST(:uf AS varchar) uf,
       telva_fis.efd_decimal(s.calc_sld_dev_ant, 2) calculado_vl_sld_dev_ant_difal,
       telva_fis.efd_decimal(s.calc_recol, 2) calculado_vl_recol,
       telva_fis.efd_decimal(s.calc_sld_cred_transportar, 2) calculado_vl_sld_cred_transportar
  FROM c s
