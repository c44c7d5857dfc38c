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
),
e520 AS (
  SELECT s.saldo_anterior sd_ant, s.valor_saida deb, s.valor_entrada cred, j.debitos od, j.creditos oc,
         s.saldo_transportar sc, s.imposto_recolher sd, s.valor_saida deb_doc, s.valor_entrada cred_doc
    FROM soma s CROSS JOIN ajustes j
)
#include registro_e520
