/* The IPI settlements of the file's companies of the period (telva_fis.efd002_004_apuracoes_ipi),
   added up, with the adjustments that E530 lists (telva_fis.efd002_004_ajustes_ipi); a period
   without one gives zeros. */
WITH ajustes AS (
  SELECT COALESCE(sum(CASE WHEN a.ind_aj = '0' THEN a.valor END), 0) debitos,
         COALESCE(sum(CASE WHEN a.ind_aj = '1' THEN a.valor END), 0) creditos
    FROM telva_fis.efd002_004_ajustes_ipi(:data_inicial, :data_final) a
),
soma AS (
  SELECT sum(p.saldo_credor_periodo_anterior) saldo_anterior, sum(p.valor_saida) valor_saida,
         sum(p.valor_entrada) valor_entrada, sum(p.saldo_credor_transportar) saldo_transportar,
         sum(p.imposto_recolher) imposto_recolher
    FROM telva_fis.efd002_004_apuracoes_ipi(:data_inicial, :data_final) p
)
SELECT /*PRG# 8819*/ 'E520' reg,
       replace(to_char(trunc(COALESCE(s.saldo_anterior, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sd_ant_ipi,
       replace(to_char(trunc(COALESCE(s.valor_saida, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_deb_ipi,
       replace(to_char(trunc(COALESCE(s.valor_entrada, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_cred_ipi,
       replace(to_char(trunc(j.debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_od_ipi,
       replace(to_char(trunc(j.creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_oc_ipi,
       replace(to_char(trunc(COALESCE(s.saldo_transportar, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sc_ipi,
       replace(to_char(trunc(COALESCE(s.imposto_recolher, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sd_ipi
  FROM soma s CROSS JOIN ajustes j
