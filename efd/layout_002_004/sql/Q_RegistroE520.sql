/* The IPI settlements of the file's companies of the period (telva_fis.efd002_004_apuracoes_ipi),
   added up, with the adjustments that E530 lists (telva_fis.efd002_004_ajustes_ipi); a period
   without one gives zeros. The debits and credits of the documents are those of the E510 lines,
   for the run to report a stored settlement they contradict. */
WITH
#include e510_ipi_documentos_002_009
, ajustes AS (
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
         s.saldo_transportar sc, s.imposto_recolher sd, d.deb deb_doc, d.cred cred_doc
    FROM soma s CROSS JOIN ajustes j CROSS JOIN documentos_ipi d
)
#include registro_e520
