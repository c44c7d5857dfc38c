-- The E520 line over the CTE e520 (sd_ant, deb, cred, od, oc, sc, sd: the IPI settlement as it
-- was stored, with its adjustments as E530 lists them; deb_doc, cred_doc: the debits and credits
-- of the documents as E510 lists them), then the balance those fields compute and the documents'
-- debits and credits (calculado_: the run reports a stored value that differs). Every amount
-- truncated to the cent.
, e520_valores AS (
  SELECT trunc(COALESCE(e.sd_ant, 0), 2) sd_ant, trunc(COALESCE(e.deb, 0), 2) deb, trunc(COALESCE(e.cred, 0), 2) cred,
         trunc(COALESCE(e.od, 0), 2) od, trunc(COALESCE(e.oc, 0), 2) oc, trunc(COALESCE(e.sc, 0), 2) sc,
         trunc(COALESCE(e.sd, 0), 2) sd, trunc(COALESCE(e.deb_doc, 0), 2) deb_doc,
         trunc(COALESCE(e.cred_doc, 0), 2) cred_doc
    FROM e520 e
),
e520_saldo AS (
  SELECT v.*, v.deb + v.od - (v.sd_ant + v.cred + v.oc) saldo FROM e520_valores v
)
SELECT /*PRG# 8819*/ 'E520' reg,
       telva_fis.efd_decimal(t.sd_ant, 2) vl_sd_ant_ipi,
       telva_fis.efd_decimal(t.deb, 2) vl_deb_ipi,
       telva_fis.efd_decimal(t.cred, 2) vl_cred_ipi,
       telva_fis.efd_decimal(t.od, 2) vl_od_ipi,
       telva_fis.efd_decimal(t.oc, 2) vl_oc_ipi,
       telva_fis.efd_decimal(t.sc, 2) vl_sc_ipi,
       telva_fis.efd_decimal(t.sd, 2) vl_sd_ipi,
       telva_fis.efd_decimal(greatest(-t.saldo, 0), 2) calculado_vl_sc_ipi,
       telva_fis.efd_decimal(greatest(t.saldo, 0), 2) calculado_vl_sd_ipi,
       telva_fis.efd_decimal(t.deb_doc, 2) calculado_vl_deb_ipi,
       telva_fis.efd_decimal(t.cred_doc, 2) calculado_vl_cred_ipi
  FROM e520_saldo t
