/* The IPI credit items of the settlement and of its partial settlements, as other credits. */
SELECT /*PRG# 8819*/ 'E530' reg,
       '1' ind_aj,
       replace(to_char(trunc(i.valor, 2), 'FM9999999999999990.00'), '.', ',') vl_aj,
       COALESCE(NULLIF(trim(i.codigo_ajuste), ''), ' ') cod_aj,
       '9' ind_doc,
       ' ' num_doc,
       COALESCE(NULLIF(substr(trim(telva.tira_acento(translate(COALESCE(i.observacao, ''), E'\r\n\t', ''))), 1, 250), ''), ' ')
         descr_aj
  FROM telva_fis.apuracao_ipi_item i
  JOIN telva_fis.historico_ipi h ON h.id_historico_ipi = i.id_historico_ipi
 WHERE (i.id_apuracao_ipi = :id_apuracao_icms
        OR i.id_apuracao_ipi IN (SELECT r.id_apuracao_icms_parcial FROM telva_fis.relacionamento_apuracao_icms r
                                  WHERE r.id_apuracao_icms_principal = :id_apuracao_icms))
   AND h.tipo = 'C' AND h.estorno = 0
 ORDER BY i.id_apuracao_ipi, i.id_apuracao_ipi_item
