/* The IPI settlements of the file's companies of the period (from its first day to the last day
   of its end month), added up; a period without one gives zeros. */
WITH apuracoes AS (
  SELECT p.*
    FROM telva_fis.apuracao_ipi p
    JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = p.id_apuracao_ipi
   WHERE p.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
     AND a.data_inicial = date_trunc('day', CAST(:data_inicial AS timestamp))
     AND date_trunc('day', a.data_final)
         = date_trunc('month', CAST(:data_final AS timestamp)) + INTERVAL '1 month' - INTERVAL '1 day'
),
ajustes AS (
  SELECT COALESCE(sum(CASE WHEN h.tipo = 'D' AND h.estorno = 0 THEN i.valor END), 0) debitos,
         COALESCE(sum(CASE WHEN h.tipo = 'C' AND h.estorno = 0 THEN i.valor END), 0) creditos
    FROM apuracoes p
    JOIN telva_fis.apuracao_ipi_item i ON i.id_apuracao_ipi = p.id_apuracao_ipi
    JOIN telva_fis.historico_ipi h ON h.id_historico_ipi = i.id_historico_ipi
),
soma AS (
  SELECT sum(p.saldo_credor_periodo_anterior) saldo_anterior, sum(p.valor_saida) valor_saida,
         sum(p.valor_entrada) valor_entrada, sum(p.estorno_debito) estorno_debito,
         sum(p.estorno_credito) estorno_credito, sum(p.saldo_credor_transportar) saldo_transportar,
         sum(p.imposto_recolher) imposto_recolher
    FROM apuracoes p
)
SELECT /*PRG# 8819*/ 'E520' reg,
       replace(to_char(trunc(COALESCE(s.saldo_anterior, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sd_ant_ipi,
       replace(to_char(trunc(COALESCE(s.valor_saida, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_deb_ipi,
       replace(to_char(trunc(COALESCE(s.valor_entrada, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_cred_ipi,
       replace(to_char(trunc(COALESCE(j.debitos + COALESCE(s.estorno_debito, 0), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_od_ipi,
       replace(to_char(trunc(COALESCE(j.creditos + COALESCE(s.estorno_credito, 0), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_oc_ipi,
       replace(to_char(trunc(COALESCE(s.saldo_transportar, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sc_ipi,
       replace(to_char(trunc(COALESCE(s.imposto_recolher, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sd_ipi
  FROM soma s CROSS JOIN ajustes j
