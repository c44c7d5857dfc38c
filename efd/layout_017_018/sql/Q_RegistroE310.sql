/* The DIFAL (rows of origin D) and FCP (F) settlement of the state, with the sums of their
   adjustment entries; a state without rows has the empty-movement line (IND_MOV_FCP_DIFAL 0,
   every amount zero). */
#include apuracao_difal_com_ajustes
-- One row per side, D for the DIFAL and F for the FCP: the side's own operations of every row
-- of the state, the other amounts of the side's own rows (zero on a state without rows).
lados AS (
  SELECT l.lado,
         sum(CASE WHEN r.origem = l.lado THEN COALESCE(r.saldo_credor_periodo_anterior, 0) ELSE 0 END) sld_cred_ant,
         sum(COALESCE(CASE l.lado WHEN 'D' THEN r.valor_saida_difal ELSE r.valor_saida_fcp END, 0)) tot_debitos,
         sum(CASE WHEN r.origem = l.lado THEN r.outros_debitos ELSE 0 END) out_deb,
         sum(COALESCE(CASE l.lado WHEN 'D' THEN r.valor_entrada_difal ELSE r.valor_entrada_fcp END, 0)) tot_creditos,
         sum(CASE WHEN r.origem = l.lado THEN r.outros_creditos ELSE 0 END) out_cred,
         sum(CASE WHEN r.origem = l.lado THEN COALESCE(r.saldo_devedor, 0) ELSE 0 END) sld_dev_ant,
         sum(CASE WHEN r.origem = l.lado THEN COALESCE(r.deducao, 0) ELSE 0 END) deducoes,
         sum(CASE WHEN r.origem = l.lado THEN COALESCE(r.imposto_recolher, 0) ELSE 0 END) recol,
         sum(CASE WHEN r.origem = l.lado THEN COALESCE(r.saldo_credor_transportar, 0) ELSE 0 END) sld_cred_transportar
    FROM (VALUES ('D'), ('F')) l (lado)
    LEFT JOIN r ON true
   GROUP BY l.lado
),
-- Each side's balance as its fields compute it (calculado_: the run reports a stored balance
-- that differs).
b AS (
  SELECT l.*,
         trunc(l.tot_debitos, 2) + trunc(l.out_deb, 2)
         - (trunc(l.sld_cred_ant, 2) + trunc(l.tot_creditos, 2) + trunc(l.out_cred, 2)) saldo
    FROM lados l
),
c AS (
  SELECT b.*,
#include saldo_difal_calculado
    FROM b
),
-- Each side's fields as the line writes them.
v AS (
  SELECT c.lado,
         replace(telva_fis.efd_mascara(trunc(c.sld_cred_ant, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') sld_cred_ant,
         replace(telva_fis.efd_mascara(trunc(c.tot_debitos, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') tot_debitos,
         replace(telva_fis.efd_mascara(trunc(c.out_deb, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') out_deb,
         replace(telva_fis.efd_mascara(trunc(c.tot_creditos, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') tot_creditos,
         replace(telva_fis.efd_mascara(trunc(c.out_cred, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') out_cred,
         replace(telva_fis.efd_mascara(trunc(c.sld_dev_ant, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') sld_dev_ant,
         replace(telva_fis.efd_mascara(trunc(c.deducoes, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') deducoes,
         replace(telva_fis.efd_mascara(trunc(c.recol, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') recol,
         replace(telva_fis.efd_mascara(trunc(c.sld_cred_transportar, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') sld_cred_transportar,
         telva_fis.efd_decimal(c.calc_sld_dev_ant, 2) calc_sld_dev_ant,
         telva_fis.efd_decimal(c.calc_recol, 2) calc_recol,
         telva_fis.efd_decimal(c.calc_sld_cred_transportar, 2) calc_sld_cred_transportar
    FROM c
)
SELECT /*PRG# 8819*/ 'E310' reg,
       CASE WHEN EXISTS (SELECT 1 FROM r) THEN '1' ELSE '0' END ind_mov_fcp_difal,
       d.sld_cred_ant vl_sld_cred_ant_difal,
       d.tot_debitos vl_tot_debitos_difal,
       d.out_deb vl_out_deb_difal,
       d.tot_creditos vl_tot_creditos_difal,
       d.out_cred vl_out_cred_difal,
       d.sld_dev_ant vl_sld_dev_ant_difal,
       d.deducoes vl_deducoes_difal,
       d.recol vl_recol_difal,
       d.sld_cred_transportar vl_sld_cred_transportar_difal,
       '0' deb_esp_difal,
       f.sld_cred_ant vl_sld_cred_ant_fcp,
       f.tot_debitos vl_tot_deb_fcp,
       f.out_deb vl_out_deb_fcp,
       f.tot_creditos vl_tot_cred_fcp,
       f.out_cred vl_out_cred_fcp,
       f.sld_dev_ant vl_sld_dev_ant_fcp,
       f.deducoes vl_deducoes_fcp,
       f.recol vl_recol_fcp,
       f.sld_cred_transportar vl_sld_cred_transportar_fcp,
       '0' deb_esp_fcp,
       CAST(:uf AS varchar) uf,
       d.calc_sld_dev_ant calculado_vl_sld_dev_ant_difal,
       d.calc_recol calculado_vl_recol_difal,
       d.calc_sld_cred_transportar calculado_vl_sld_cred_transportar_difal,
       f.calc_sld_dev_ant calculado_vl_sld_dev_ant_fcp,
       f.calc_recol calculado_vl_recol_fcp,
       f.calc_sld_cred_transportar calculado_vl_sld_cred_transportar_fcp
  FROM v d
  JOIN v f ON f.lado = 'F'
 WHERE d.lado = 'D'
