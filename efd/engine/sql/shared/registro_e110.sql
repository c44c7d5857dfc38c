-- The E110 line over the CTE e110: each field as the stored settlement holds it (its totals and
-- balances; the adjustment fields as the entries and the documents give them), then, for the
-- fields the documents and the guide's arithmetic also give, the value they compute (calculado_:
-- the run reports a field whose stored value differs): the debits and credits of the documents'
-- analytical lines (the run values icms_doc_debitos, icms_doc_creditos), the reversals and the
-- deductions from the adjustment entries and the documents (calc_estornos_cred,
-- calc_estornos_deb, calc_tot_ded), the balance, the amount to pay and the credit carried over
-- from those. Every amount truncated to the cent; a balance the guide has no form for, below
-- zero, is written as zero.
-- e110: vl_tot_debitos, vl_aj_debitos, vl_tot_aj_debitos, vl_estornos_cred, vl_tot_creditos,
-- vl_aj_creditos, vl_tot_aj_creditos, vl_estornos_deb, vl_sld_credor_ant, vl_sld_apurado,
-- vl_tot_ded, vl_icms_recolher, vl_sld_credor_transportar, deb_esp, calc_estornos_cred,
-- calc_estornos_deb, calc_tot_ded.
, e110_valores AS (
  SELECT trunc(e.vl_tot_debitos, 2) vl_tot_debitos, trunc(e.vl_aj_debitos, 2) vl_aj_debitos,
         trunc(e.vl_tot_aj_debitos, 2) vl_tot_aj_debitos, trunc(e.vl_estornos_cred, 2) vl_estornos_cred,
         trunc(e.vl_tot_creditos, 2) vl_tot_creditos, trunc(e.vl_aj_creditos, 2) vl_aj_creditos,
         trunc(e.vl_tot_aj_creditos, 2) vl_tot_aj_creditos, trunc(e.vl_estornos_deb, 2) vl_estornos_deb,
         trunc(e.vl_sld_credor_ant, 2) vl_sld_credor_ant, greatest(trunc(e.vl_sld_apurado, 2), 0) vl_sld_apurado,
         trunc(e.vl_tot_ded, 2) vl_tot_ded, greatest(trunc(e.vl_icms_recolher, 2), 0) vl_icms_recolher,
         greatest(trunc(e.vl_sld_credor_transportar, 2), 0) vl_sld_credor_transportar, trunc(e.deb_esp, 2) deb_esp,
         trunc(e.calc_estornos_cred, 2) calc_estornos_cred, trunc(e.calc_estornos_deb, 2) calc_estornos_deb,
         trunc(e.calc_tot_ded, 2) calc_tot_ded,
         trunc(CAST(:icms_doc_debitos AS numeric), 2) calc_tot_debitos,
         trunc(CAST(:icms_doc_creditos AS numeric), 2) calc_tot_creditos
    FROM e110 e
),
e110_saldo AS (
  SELECT v.*,
         v.calc_tot_debitos + v.vl_aj_debitos + v.vl_tot_aj_debitos + v.calc_estornos_cred
         - (v.calc_tot_creditos + v.vl_aj_creditos + v.vl_tot_aj_creditos + v.calc_estornos_deb + v.vl_sld_credor_ant) saldo
    FROM e110_valores v
),
e110_calculado AS (
  SELECT s.*, greatest(s.saldo, 0) calc_sld_apurado, greatest(greatest(s.saldo, 0) - s.calc_tot_ded, 0) calc_icms_recolher,
         greatest(-s.saldo, 0) + greatest(s.calc_tot_ded - greatest(s.saldo, 0), 0) calc_sld_credor_transportar
    FROM e110_saldo s
)
SELECT /*PRG# 8819*/ 'E110' reg,
       telva_fis.efd_decimal(t.vl_tot_debitos, 2) vl_tot_debitos,
       telva_fis.efd_decimal(t.vl_aj_debitos, 2) vl_aj_debitos,
       telva_fis.efd_decimal(t.vl_tot_aj_debitos, 2) vl_tot_aj_debitos,
       telva_fis.efd_decimal(t.vl_estornos_cred, 2) vl_estornos_cred,
       telva_fis.efd_decimal(t.vl_tot_creditos, 2) vl_tot_creditos,
       telva_fis.efd_decimal(t.vl_aj_creditos, 2) vl_aj_creditos,
       telva_fis.efd_decimal(t.vl_tot_aj_creditos, 2) vl_tot_aj_creditos,
       telva_fis.efd_decimal(t.vl_estornos_deb, 2) vl_estornos_deb,
       telva_fis.efd_decimal(t.vl_sld_credor_ant, 2) vl_sld_credor_ant,
       telva_fis.efd_decimal(t.vl_sld_apurado, 2) vl_sld_apurado,
       telva_fis.efd_decimal(t.vl_tot_ded, 2) vl_tot_ded,
       telva_fis.efd_decimal(t.vl_icms_recolher, 2) vl_icms_recolher,
       telva_fis.efd_decimal(t.vl_sld_credor_transportar, 2) vl_sld_credor_transportar,
       telva_fis.efd_decimal(t.deb_esp, 2) deb_esp,
       telva_fis.efd_decimal(t.calc_tot_debitos, 2) calculado_vl_tot_debitos,
       telva_fis.efd_decimal(t.calc_estornos_cred, 2) calculado_vl_estornos_cred,
       telva_fis.efd_decimal(t.calc_tot_creditos, 2) calculado_vl_tot_creditos,
       telva_fis.efd_decimal(t.calc_estornos_deb, 2) calculado_vl_estornos_deb,
       telva_fis.efd_decimal(t.calc_sld_apurado, 2) calculado_vl_sld_apurado,
       telva_fis.efd_decimal(t.calc_tot_ded, 2) calculado_vl_tot_ded,
       telva_fis.efd_decimal(t.calc_icms_recolher, 2) calculado_vl_icms_recolher,
       telva_fis.efd_decimal(t.calc_sld_credor_transportar, 2)
         calculado_vl_sld_credor_transportar
  FROM e110_calculado t
