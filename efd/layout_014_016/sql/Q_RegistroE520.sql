/* The IPI settlement of the period, a row of zeros when there is none: other debits are the
   debit items with the reversals of credits, other credits the credit items with the reversals
   of debits, as ICMS-ST and DIFAL take theirs. Amounts truncated. */
WITH ajustes AS (
  SELECT CASE WHEN h.tipo = 'D' AND h.estorno = 0 THEN i.valor ELSE 0 END debito,
         CASE WHEN h.tipo = 'C' AND h.estorno = 0 THEN i.valor ELSE 0 END credito
    FROM telva_fis.apuracao_ipi_item i
    JOIN telva_fis.historico_ipi h ON h.id_historico_ipi = i.id_historico_ipi
   WHERE i.id_apuracao_ipi = :id_apuracao_icms
),
linhas AS (
  SELECT ipi.saldo_credor_periodo_anterior sd_ant, ipi.valor_saida deb, ipi.valor_entrada cred,
         ipi.estorno_debito est_deb, ipi.estorno_credito est_cred,
         ipi.saldo_credor_transportar sc, ipi.imposto_recolher sd
    FROM telva_fis.apuracao_ipi ipi
   WHERE ipi.id_apuracao_ipi = :id_apuracao_icms
  UNION ALL
  SELECT 0, 0, 0, 0, 0, 0, 0
),
t AS (
  SELECT sum(COALESCE(sd_ant, 0)) sd_ant, sum(COALESCE(deb, 0)) deb, sum(COALESCE(cred, 0)) cred,
         sum(COALESCE(sc, 0)) sc, sum(COALESCE(sd, 0)) sd,
         (SELECT COALESCE(sum(debito), 0) FROM ajustes) + sum(COALESCE(est_cred, 0)) od,
         (SELECT COALESCE(sum(credito), 0) FROM ajustes) + sum(COALESCE(est_deb, 0)) oc
    FROM linhas
)
SELECT /*PRG# 8819*/ 'E520' reg,
       replace(to_char(trunc(t.sd_ant, 2), 'FM9999999999999990.00'), '.', ',') vl_sd_ant_ipi,
       replace(to_char(trunc(t.deb, 2), 'FM9999999999999990.00'), '.', ',') vl_deb_ipi,
       replace(to_char(trunc(t.cred, 2), 'FM9999999999999990.00'), '.', ',') vl_cred_ipi,
       replace(to_char(trunc(t.od, 2), 'FM9999999999999990.00'), '.', ',') vl_od_ipi,
       replace(to_char(trunc(t.oc, 2), 'FM9999999999999990.00'), '.', ',') vl_oc_ipi,
       replace(to_char(trunc(t.sc, 2), 'FM9999999999999990.00'), '.', ',') vl_sc_ipi,
       replace(to_char(trunc(t.sd, 2), 'FM9999999999999990.00'), '.', ',') vl_sd_ipi
  FROM t
