/* The own-ICMS settlement: the totals of the principal settlement row and the sums of its
   debit and credit adjustments (reversals left out), added to a row of zeros so that a
   settlement without that row still has its line. Amounts truncated to the cent. */
WITH a AS (
  SELECT api.id_apuracao_icms, api.valor_saida, api.estorno_credito, api.valor_entrada, api.estorno_debito,
         api.saldo_credor_periodo_anterior, api.saldo_devedor, api.deducao, api.imposto_recolher,
         api.saldo_credor_transportar,
         (SELECT sum(i.valor) FROM telva_fis.apuracao_icms_item i
            JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
           WHERE i.id_apuracao_icms = api.id_apuracao_icms AND h.tipo = 'D' AND h.estorno = 0) aj_debitos,
         (SELECT sum(i.valor) FROM telva_fis.apuracao_icms_item i
            JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
           WHERE i.id_apuracao_icms = api.id_apuracao_icms AND h.tipo = 'C' AND h.estorno = 0) aj_creditos
    FROM telva_fis.apuracao_icms api
    JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
   WHERE api.id_apuracao_icms = :id_apuracao_icms AND api.tipo = 'P'
),
t AS (
  SELECT sum(valor_saida) valor_saida, sum(COALESCE(aj_debitos, 0)) aj_debitos, sum(estorno_credito) estorno_credito,
         sum(valor_entrada) valor_entrada, sum(COALESCE(aj_creditos, 0)) aj_creditos, sum(estorno_debito) estorno_debito,
         sum(saldo_credor_periodo_anterior) saldo_anterior, sum(saldo_devedor) saldo_devedor, sum(deducao) deducao,
         sum(imposto_recolher) imposto_recolher, sum(saldo_credor_transportar) saldo_transportar
    FROM (SELECT valor_saida, aj_debitos, estorno_credito, valor_entrada, aj_creditos, estorno_debito,
                 saldo_credor_periodo_anterior, saldo_devedor, deducao, imposto_recolher, saldo_credor_transportar
            FROM a
          UNION ALL
          SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) s
)
SELECT /*PRG# 8819*/ 'E110' reg,
       replace(to_char(trunc(t.valor_saida, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_debitos,
       '0,00' vl_aj_debitos,
       replace(to_char(trunc(t.aj_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_aj_debitos,
       replace(to_char(trunc(t.estorno_credito, 2), 'FM9999999999999990.00'), '.', ',') vl_estornos_cred,
       replace(to_char(trunc(t.valor_entrada, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_creditos,
       '0,00' vl_aj_creditos,
       replace(to_char(trunc(t.aj_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_aj_creditos,
       replace(to_char(trunc(t.estorno_debito, 2), 'FM9999999999999990.00'), '.', ',') vl_estornos_deb,
       replace(to_char(trunc(t.saldo_anterior, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_ant,
       replace(to_char(trunc(t.saldo_devedor, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_apurado,
       replace(to_char(trunc(t.deducao, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_ded,
       replace(to_char(trunc(t.imposto_recolher, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_recolher,
       replace(to_char(trunc(t.saldo_transportar, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_transportar,
       '0,00' deb_esp
  FROM t
