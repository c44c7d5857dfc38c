/* The IPI settlement row of the settlement (a row of zeros when there is none): other debits are
   the debit entries with the credit reversals, other credits the credit entries with the debit
   reversals. Amounts truncated to the cent. */
WITH ipi AS (
  SELECT p.*
    FROM telva_fis.apuracao_ipi p
    JOIN telva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
   WHERE p.id_apuracao_ipi = :id_apuracao_icms
),
it AS (
  SELECT COALESCE(i.valor, 0) valor, h.tipo, h.estorno
    FROM ipi
    JOIN telva_fis.apuracao_ipi_item i ON i.id_apuracao_ipi = ipi.id_apuracao_ipi
    JOIN telva_fis.historico_ipi h ON h.id_historico_ipi = i.id_historico_ipi
),
linhas AS (
  SELECT COALESCE(ipi.saldo_credor_periodo_anterior, 0) sd_ant, COALESCE(ipi.valor_saida, 0) deb,
         COALESCE(ipi.valor_entrada, 0) cred,
         COALESCE((SELECT sum(valor) FROM it WHERE tipo = 'D' AND estorno = 0), 0) + COALESCE(ipi.estorno_credito, 0) od,
         COALESCE((SELECT sum(valor) FROM it WHERE tipo = 'C' AND estorno = 0), 0) + COALESCE(ipi.estorno_debito, 0) oc,
         COALESCE(ipi.saldo_credor_transportar, 0) sc, COALESCE(ipi.imposto_recolher, 0) sd
    FROM ipi
  UNION ALL
  SELECT 0, 0, 0, 0, 0, 0, 0
),
t AS (
  SELECT sum(sd_ant) sd_ant, sum(deb) deb, sum(cred) cred, sum(od) od, sum(oc) oc, sum(sc) sc, sum(sd) sd FROM linhas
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
