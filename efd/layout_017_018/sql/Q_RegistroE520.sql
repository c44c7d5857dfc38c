/* The IPI settlement of the period (a row of zeros when there is none). Other debits and other
   credits are the sums of the adjustments that E530 lists (the entries of the settlement and
   of its partial settlements): debits are the other debits and the reversals of credits,
   credits the other credits, the reversals of debits and the deductions. The debits and credits
   of the documents are those of the E510 lines (exits and entries by the CFOP's first digit),
   for the run to report a stored settlement they contradict. */
WITH itens AS (
#include ipi_itens_periodo
),
documentos AS (
  SELECT COALESCE(sum(CASE WHEN substr(l.cfop, 1, 1) IN ('5', '6', '7') THEN l.vl_ipi END), 0) deb,
         COALESCE(sum(CASE WHEN substr(l.cfop, 1, 1) IN ('1', '2', '3') THEN l.vl_ipi END), 0) cred
    FROM (SELECT lpad(regexp_replace(CAST(i.cfop AS varchar), '[^0-9]', '', 'g'), 4, '0') cfop,
                 trunc(sum(i.vlr_ipi_item), 2) vl_ipi
            FROM itens i
           GROUP BY 1, lpad(COALESCE(trim(CAST(i.cst_ipi AS varchar)), ''), 2, '0')) l
),
ajustes AS (
  SELECT CASE WHEN (h.tipo = 'D' AND h.estorno = 0) OR (h.tipo = 'C' AND h.estorno = 1) THEN i.valor ELSE 0 END debito,
         CASE WHEN (h.tipo = 'C' AND h.estorno = 0) OR (h.tipo = 'D' AND h.estorno = 1) OR (h.tipo = 'E' AND h.estorno = 0)
              THEN i.valor ELSE 0 END credito
    FROM telva_fis.apuracao_ipi_item i
    JOIN telva_fis.historico_ipi h ON h.id_historico_ipi = i.id_historico_ipi
   WHERE i.id_apuracao_ipi = :id_apuracao_icms
      OR i.id_apuracao_ipi IN (SELECT r.id_apuracao_icms_parcial FROM telva_fis.relacionamento_apuracao_icms r
                                WHERE r.id_apuracao_icms_principal = :id_apuracao_icms)
),
linhas AS (
  SELECT ipi.saldo_credor_periodo_anterior sd_ant, ipi.valor_saida deb, ipi.valor_entrada cred,
         ipi.saldo_credor_transportar sc, ipi.imposto_recolher sd
    FROM telva_fis.apuracao_ipi ipi
   WHERE ipi.id_apuracao_ipi = :id_apuracao_icms
  UNION ALL
  SELECT 0, 0, 0, 0, 0
),
e520 AS (
  SELECT sum(COALESCE(sd_ant, 0)) sd_ant, sum(COALESCE(deb, 0)) deb, sum(COALESCE(cred, 0)) cred,
         sum(COALESCE(sc, 0)) sc, sum(COALESCE(sd, 0)) sd,
         (SELECT COALESCE(sum(debito), 0) FROM ajustes) od, (SELECT COALESCE(sum(credito), 0) FROM ajustes) oc,
         (SELECT deb FROM documentos) deb_doc, (SELECT cred FROM documentos) cred_doc
    FROM linhas
)
#include registro_e520
