-- The E210 line over the CTE e210 (ind_mov_st; sld_cred_ant, devol, ressarc, out_cred, retencao,
-- out_deb, sld_dev_ant, deducoes, recol, sld_cred_transportar: the ICMS-ST settlement of the
-- state as it was stored, with its adjustments as E220 lists them; id_apuracao_icms_st for
-- E220 and E250), then the balance those fields compute (calculado_: the run reports a stored
-- balance that differs). The credit carried over may or may not take the deductions beyond the
-- balance, as the state allows. Every amount truncated to the cent.
, e210_valores AS (
  SELECT e.ind_mov_st, e.id_apuracao_icms_st,
         trunc(COALESCE(e.sld_cred_ant, 0), 2) sld_cred_ant, trunc(COALESCE(e.devol, 0), 2) devol,
         trunc(COALESCE(e.ressarc, 0), 2) ressarc, trunc(COALESCE(e.out_cred, 0), 2) out_cred,
         trunc(COALESCE(e.retencao, 0), 2) retencao, trunc(COALESCE(e.out_deb, 0), 2) out_deb,
         trunc(COALESCE(e.sld_dev_ant, 0), 2) sld_dev_ant, trunc(COALESCE(e.deducoes, 0), 2) deducoes,
         trunc(COALESCE(e.recol, 0), 2) recol, trunc(COALESCE(e.sld_cred_transportar, 0), 2) sld_cred_transportar
    FROM e210 e
),
e210_saldo AS (
  SELECT v.*, v.retencao + v.out_deb - (v.sld_cred_ant + v.devol + v.ressarc + v.out_cred) saldo FROM e210_valores v
),
e210_calculado AS (
  SELECT s.*, greatest(s.saldo, 0) calc_sld_dev_ant, greatest(greatest(s.saldo, 0) - s.deducoes, 0) calc_recol,
         CASE WHEN s.sld_cred_transportar = greatest(-s.saldo, 0) THEN greatest(-s.saldo, 0)
              ELSE greatest(-s.saldo, 0) + greatest(s.deducoes - greatest(s.saldo, 0), 0) END calc_sld_cred_transportar
    FROM e210_saldo s
)
SELECT /*PRG# 8819*/ 'E210' reg,
       t.ind_mov_st,
       telva_fis.efd_decimal(t.sld_cred_ant, 2) vl_sld_cred_ant_st,
       telva_fis.efd_decimal(t.devol, 2) vl_devol_st,
       telva_fis.efd_decimal(t.ressarc, 2) vl_ressarc_st,
       telva_fis.efd_decimal(t.out_cred, 2) vl_out_cred_st,
       '0,00' vl_aj_creditos_st,
       telva_fis.efd_decimal(t.retencao, 2) vl_retencao_st,
       telva_fis.efd_decimal(t.out_deb, 2) vl_out_deb_st,
       '0,00' vl_aj_debitos_st,
       telva_fis.efd_decimal(t.sld_dev_ant, 2) vl_sld_dev_ant_st,
       telva_fis.efd_decimal(t.deducoes, 2) vl_deducoes_st,
       telva_fis.efd_decimal(t.recol, 2) vl_icms_recol_st,
       telva_fis.efd_decimal(t.sld_cred_transportar, 2) vl_sld_cred_st_transportar,
       '0,00' deb_esp_st,
       t.id_apuracao_icms_st,
       telva_fis.efd_decimal(t.calc_sld_dev_ant, 2) calculado_vl_sld_dev_ant_st,
       telva_fis.efd_decimal(t.calc_recol, 2) calculado_vl_icms_recol_st,
       telva_fis.efd_decimal(t.calc_sld_cred_transportar, 2)
         calculado_vl_sld_cred_st_transportar
  FROM e210_calculado t
