/* The IPI settlement: the totals of the IPI row of the settlement and the sums of the
   adjustments that E530 lists (telva_fis.efd_ajustes_ipi), added to a row of zeros. The debits
   and credits of the documents are those of the E510 lines, for the run to report a stored
   settlement they contradict. */
WITH
#include e510_ipi_documentos_002_009
, a AS (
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
e520 AS (
  SELECT sum(saldo_credor_periodo_anterior) sd_ant, sum(valor_saida) deb, sum(valor_entrada) cred, sum(vl_od_ipi) od,
         sum(vl_oc_ipi) oc, sum(saldo_credor_transportar) sc, sum(imposto_recolher) sd,
         (SELECT deb FROM documentos_ipi) deb_doc, (SELECT cred FROM documentos_ipi) cred_doc
    FROM (SELECT * FROM a
          UNION ALL
          SELECT 0, 0, 0, 0, 0, 0, 0) s
)
#include registro_e520
