/* The IPI adjustments the settlement counts (its entries and those of its partial settlements),
   so that they add up to VL_OD_IPI and VL_OC_IPI of E520: IND_AJ 0 for other debits and
   reversals of credits, 1 for other credits, reversals of debits and deductions. An entry
   without its own code takes its history's, and one without observation the history's
   description, since the guide requires both. */
SELECT /*PRG# 8819*/ 'E530' reg,
       CASE WHEN (h.tipo = 'D' AND h.estorno = 0) OR (h.tipo = 'C' AND h.estorno = 1) THEN '0' ELSE '1' END ind_aj,
       replace(telva_fis.efd_mascara(trunc(i.valor, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_aj,
       COALESCE(NULLIF(trim(i.codigo_ajuste), ''), NULLIF(trim(h.codigo_ajuste), ''), ' ') cod_aj,
       '9' ind_doc,
       ' ' num_doc,
       COALESCE(NULLIF(substr(trim(telva.tira_acento(translate(COALESCE(i.observacao, ''), E'\r\n\t', ''))), 1, 250), ''),
                NULLIF(substr(trim(telva.tira_acento(h.descricao)), 1, 250), ''), ' ') descr_aj
  FROM telva_fis.apuracao_ipi_item i
  JOIN telva_fis.historico_ipi h ON h.id_historico_ipi = i.id_historico_ipi
 WHERE (i.id_apuracao_ipi = :id_apuracao_icms
        OR i.id_apuracao_ipi IN (SELECT r.id_apuracao_icms_parcial FROM telva_fis.relacionamento_apuracao_icms r
                                  WHERE r.id_apuracao_icms_principal = :id_apuracao_icms))
   AND ((h.tipo IN ('C', 'D') AND h.estorno IN (0, 1)) OR (h.tipo = 'E' AND h.estorno = 0))
 ORDER BY i.id_apuracao_ipi, i.id_apuracao_ipi_item
