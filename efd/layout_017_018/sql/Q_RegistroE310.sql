/* The DIFAL (rows of origin D) and FCP (F) settlement of the state, with the sums of their
   adjustment entries; a state without rows has the empty-movement line (IND_MOV_FCP_DIFAL 0,
   every amount zero). */
#include apuracao_difal_com_ajustes
s AS (
  SELECT '1' ind_mov,
         sum(CASE WHEN origem = 'D' THEN COALESCE(saldo_credor_periodo_anterior, 0) ELSE 0 END) sld_cred_ant_difal,
         sum(COALESCE(valor_saida_difal, 0)) tot_debitos_difal,
         sum(CASE WHEN origem = 'D' THEN outros_debitos ELSE 0 END) out_deb_difal,
         sum(COALESCE(valor_entrada_difal, 0)) tot_creditos_difal,
         sum(CASE WHEN origem = 'D' THEN outros_creditos ELSE 0 END) out_cred_difal,
         sum(CASE WHEN origem = 'D' THEN COALESCE(saldo_devedor, 0) ELSE 0 END) sld_dev_ant_difal,
         sum(CASE WHEN origem = 'D' THEN COALESCE(deducao, 0) ELSE 0 END) deducoes_difal,
         sum(CASE WHEN origem = 'D' THEN COALESCE(imposto_recolher, 0) ELSE 0 END) recol_difal,
         sum(CASE WHEN origem = 'D' THEN COALESCE(saldo_credor_transportar, 0) ELSE 0 END) sld_cred_transportar_difal,
         sum(CASE WHEN origem = 'F' THEN COALESCE(saldo_credor_periodo_anterior, 0) ELSE 0 END) sld_cred_ant_fcp,
         sum(COALESCE(valor_saida_fcp, 0)) tot_deb_fcp,
         sum(CASE WHEN origem = 'F' THEN outros_debitos ELSE 0 END) out_deb_fcp,
         sum(COALESCE(valor_entrada_fcp, 0)) tot_cred_fcp,
         sum(CASE WHEN origem = 'F' THEN outros_creditos ELSE 0 END) out_cred_fcp,
         sum(CASE WHEN origem = 'F' THEN COALESCE(saldo_devedor, 0) ELSE 0 END) sld_dev_ant_fcp,
         sum(CASE WHEN origem = 'F' THEN COALESCE(deducao, 0) ELSE 0 END) deducoes_fcp,
         sum(CASE WHEN origem = 'F' THEN COALESCE(imposto_recolher, 0) ELSE 0 END) recol_fcp,
         sum(CASE WHEN origem = 'F' THEN COALESCE(saldo_credor_transportar, 0) ELSE 0 END) sld_cred_transportar_fcp
    FROM r
  HAVING count(*) > 0
  UNION ALL
  SELECT '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
   WHERE NOT EXISTS (SELECT 1 FROM r)
),
-- Each side's balance as its fields compute it (calculado_: the run reports a stored balance
-- that differs); the credit carried over may or may not take the deductions beyond the balance.
b AS (
  SELECT s.*,
         trunc(s.tot_debitos_difal, 2) + trunc(s.out_deb_difal, 2)
         - (trunc(s.sld_cred_ant_difal, 2) + trunc(s.tot_creditos_difal, 2) + trunc(s.out_cred_difal, 2)) saldo_difal,
         trunc(s.tot_deb_fcp, 2) + trunc(s.out_deb_fcp, 2)
         - (trunc(s.sld_cred_ant_fcp, 2) + trunc(s.tot_cred_fcp, 2) + trunc(s.out_cred_fcp, 2)) saldo_fcp
    FROM s
),
c AS (
  SELECT b.*,
         greatest(b.saldo_difal, 0) calc_sld_dev_ant_difal,
         greatest(greatest(b.saldo_difal, 0) - trunc(b.deducoes_difal, 2), 0) calc_recol_difal,
         CASE WHEN trunc(b.sld_cred_transportar_difal, 2) = greatest(-b.saldo_difal, 0) THEN greatest(-b.saldo_difal, 0)
              ELSE greatest(-b.saldo_difal, 0) + greatest(trunc(b.deducoes_difal, 2) - greatest(b.saldo_difal, 0), 0)
         END calc_sld_cred_transportar_difal,
         greatest(b.saldo_fcp, 0) calc_sld_dev_ant_fcp,
         greatest(greatest(b.saldo_fcp, 0) - trunc(b.deducoes_fcp, 2), 0) calc_recol_fcp,
         CASE WHEN trunc(b.sld_cred_transportar_fcp, 2) = greatest(-b.saldo_fcp, 0) THEN greatest(-b.saldo_fcp, 0)
              ELSE greatest(-b.saldo_fcp, 0) + greatest(trunc(b.deducoes_fcp, 2) - greatest(b.saldo_fcp, 0), 0)
         END calc_sld_cred_transportar_fcp
    FROM b
)
SELECT /*PRG# 8819*/ 'E310' reg,
       s.ind_mov ind_mov_fcp_difal,
       replace(to_char(trunc(s.sld_cred_ant_difal, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_ant_difal,
       replace(to_char(trunc(s.tot_debitos_difal, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_debitos_difal,
       replace(to_char(trunc(s.out_deb_difal, 2), 'FM9999999999999990.00'), '.', ',') vl_out_deb_difal,
       replace(to_char(trunc(s.tot_creditos_difal, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_creditos_difal,
       replace(to_char(trunc(s.out_cred_difal, 2), 'FM9999999999999990.00'), '.', ',') vl_out_cred_difal,
       replace(to_char(trunc(s.sld_dev_ant_difal, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_dev_ant_difal,
       replace(to_char(trunc(s.deducoes_difal, 2), 'FM9999999999999990.00'), '.', ',') vl_deducoes_difal,
       replace(to_char(trunc(s.recol_difal, 2), 'FM9999999999999990.00'), '.', ',') vl_recol_difal,
       replace(to_char(trunc(s.sld_cred_transportar_difal, 2), 'FM9999999999999990.00'), '.', ',')
         vl_sld_cred_transportar_difal,
       '0' deb_esp_difal,
       replace(to_char(trunc(s.sld_cred_ant_fcp, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_ant_fcp,
       replace(to_char(trunc(s.tot_deb_fcp, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_deb_fcp,
       replace(to_char(trunc(s.out_deb_fcp, 2), 'FM9999999999999990.00'), '.', ',') vl_out_deb_fcp,
       replace(to_char(trunc(s.tot_cred_fcp, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_cred_fcp,
       replace(to_char(trunc(s.out_cred_fcp, 2), 'FM9999999999999990.00'), '.', ',') vl_out_cred_fcp,
       replace(to_char(trunc(s.sld_dev_ant_fcp, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_dev_ant_fcp,
       replace(to_char(trunc(s.deducoes_fcp, 2), 'FM9999999999999990.00'), '.', ',') vl_deducoes_fcp,
       replace(to_char(trunc(s.recol_fcp, 2), 'FM9999999999999990.00'), '.', ',') vl_recol_fcp,
       replace(to_char(trunc(s.sld_cred_transportar_fcp, 2), 'FM9999999999999990.00'), '.', ',')
         vl_sld_cred_transportar_fcp,
       '0' deb_esp_fcp,
       CAST(:uf AS varchar) uf,
       telva_fis.efd_decimal(s.calc_sld_dev_ant_difal, 2) calculado_vl_sld_dev_ant_difal,
       telva_fis.efd_decimal(s.calc_recol_difal, 2) calculado_vl_recol_difal,
       telva_fis.efd_decimal(s.calc_sld_cred_transportar_difal, 2)
         calculado_vl_sld_cred_transportar_difal,
       telva_fis.efd_decimal(s.calc_sld_dev_ant_fcp, 2) calculado_vl_sld_dev_ant_fcp,
       telva_fis.efd_decimal(s.calc_recol_fcp, 2) calculado_vl_recol_fcp,
       telva_fis.efd_decimal(s.calc_sld_cred_transportar_fcp, 2)
         calculado_vl_sld_cred_transportar_fcp
  FROM c s
