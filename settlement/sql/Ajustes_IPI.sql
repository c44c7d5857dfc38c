/* The IPI adjustment entries of one kind of the IPI row of a settlement. The ERP's IPI history
   codes (TELVA_FIS.HISTORICO_IPI) have no legal-basis column: "Fundamentação Legal" shows the
   code's description, the one text that the code carries, as the IPI search does. */
SELECT * FROM (
SELECT i.id_historico_ipi AS "Código", h.descricao AS "Fundamentação Legal",
       i.observacao AS "Observação", i.valor AS "Valor",
       i.id_apuracao_ipi_item, i.id_apuracao_ipi, i.codigo_ajuste, 0 AS automatico
  FROM telva_fis.apuracao_ipi_item i
  JOIN telva_fis.apuracao_ipi p ON p.id_apuracao_ipi = i.id_apuracao_ipi
  JOIN telva_fis.historico_ipi h ON h.id_historico_ipi = i.id_historico_ipi
 WHERE h.tipo = :TIPO AND h.estorno = :ESTORNO
   AND :EXTRA_APURACAO = :EXTRA_APURACAO
   AND p.codigo_empresa = :CODIGO_EMPRESA
   AND i.id_apuracao_ipi = :ID_APURACAO
) ajustes
