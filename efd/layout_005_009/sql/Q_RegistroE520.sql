/* The IPI settlement: the totals of the IPI row of the settlement and the sums of the
   adjustments that E530 lists (telva_fis.efd_ajustes_ipi), added to a row of zeros. Amounts
   truncated. */
WITH a AS (
  SELECT ipi.saldo_credor_periodo_anterior, ipi.valor_saida, ipi.valor_entrada, ipi.saldo_credor_transportar,
         ipi.imposto_recolher,
         COALESCE((SELECT sum(j.valor) FROM telva_fis.efd_ajustes_ipi(ipi.id_apuracao_ipi) j WHERE j.ind_aj = '0'), 0)
           vl_od_ipi,
         COALESCE((SELECT sum(j.valor) FROM telva_fis.efd_ajustes_ipi(ipi.id_apuracao_ipi) j WHERE j.ind_aj = '1'), 0)
           vl_oc_ipi
    FROM telva_fis.apuracao_ipi ipi
    JOIN telva_fis.empresa e ON e.codigo_empresa = ipi.codigo_empresa
   WHERE ipi.id_apuracao_ipi = :id_apuracao_icms
),
t AS (
  SELECT sum(saldo_credor_periodo_anterior) sd_ant, sum(valor_saida) deb, sum(valor_entrada) cred, sum(vl_od_ipi) od,
         sum(vl_oc_ipi) oc, sum(saldo_credor_transportar) sc, sum(imposto_recolher) sd
    FROM (SELECT * FROM a
          UNION ALL
          SELECT 0, 0, 0, 0, 0, 0, 0) s
)
SELECT /*PRG# 8819*/ 'E520' reg,
       replace(to_char(trunc(COALESCE(t.sd_ant, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sd_ant_ipi,
       replace(to_char(trunc(COALESCE(t.deb, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_deb_ipi,
       replace(to_char(trunc(COALESCE(t.cred, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_cred_ipi,
       replace(to_char(trunc(COALESCE(t.od, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_od_ipi,
       replace(to_char(trunc(COALESCE(t.oc, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_oc_ipi,
       replace(to_char(trunc(COALESCE(t.sc, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sc_ipi,
       replace(to_char(trunc(COALESCE(t.sd, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sd_ipi
  FROM t
