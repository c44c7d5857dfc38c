/* The own-ICMS settlements of the file's companies within the period (up to the last day of its
   end month), added up; a period without one gives zeros. */
WITH apuracoes AS (
  SELECT a.*
    FROM telva_fis.apuracao_icms a
   WHERE a.tipo = 'P'
     AND a.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
     AND a.data_inicial >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND a.data_final < date_trunc('month', CAST(:data_final AS timestamp)) + INTERVAL '1 month'
),
ajustes AS (
  SELECT COALESCE(sum(CASE WHEN h.tipo = 'D' AND h.estorno = 0 THEN i.valor END), 0) debitos,
         COALESCE(sum(CASE WHEN h.tipo = 'C' AND h.estorno = 0 THEN i.valor END), 0) creditos
    FROM apuracoes a
    JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms
    JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
),
soma AS (
  SELECT sum(a.valor_saida) valor_saida, sum(a.estorno_credito) estorno_credito, sum(a.valor_entrada) valor_entrada,
         sum(a.estorno_debito) estorno_debito, sum(a.saldo_credor_periodo_anterior) saldo_anterior,
         sum(a.saldo_devedor) saldo_devedor, sum(a.deducao) deducao, sum(a.imposto_recolher) imposto_recolher,
         sum(a.saldo_credor_transportar) saldo_transportar
    FROM apuracoes a
)
SELECT /*PRG# 8819*/ 'E110' reg,
       replace(to_char(trunc(COALESCE(s.valor_saida, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_debitos,
       '0,00' vl_aj_debitos,
       replace(to_char(trunc(COALESCE(j.debitos, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_aj_debitos,
       replace(to_char(trunc(COALESCE(s.estorno_credito, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_estornos_cred,
       replace(to_char(trunc(COALESCE(s.valor_entrada, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_creditos,
       '0,00' vl_aj_creditos,
       replace(to_char(trunc(COALESCE(j.creditos, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_aj_creditos,
       replace(to_char(trunc(COALESCE(s.estorno_debito, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_estornos_deb,
       replace(to_char(trunc(COALESCE(s.saldo_anterior, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_ant,
       replace(to_char(trunc(COALESCE(s.saldo_devedor, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_apurado,
       replace(to_char(trunc(COALESCE(s.deducao, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_ded,
       replace(to_char(trunc(COALESCE(s.imposto_recolher, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_recolher,
       replace(to_char(trunc(COALESCE(s.saldo_transportar, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_transportar,
       '0,00' deb_esp
  FROM soma s CROSS JOIN ajustes j
