/* The FEEF entries of one kind of a settlement, with the fund rows of origin U whatever their
   type of its history. */
SELECT * FROM (
SELECT i.id_historico_icms AS "Código", h.descricao_fundamentacao_legal AS "Fundamentação Legal",
       i.observacao AS "Observação", i.valor AS "Valor",
       i.id_apuracao_icms_item, i.id_apuracao_icms, i.codigo_ajuste, i.origem, i.id_apuracao_icms_item_parcial,
       COALESCE(i.automatico, 0) AS automatico
  FROM telva_fis.apuracao_icms_item i
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = i.id_apuracao_icms
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE (h.tipo = :TIPO OR i.origem = 'U') AND h.estorno = :ESTORNO
   AND i.origem IN ('F', 'U')
   AND :EXTRA_APURACAO = :EXTRA_APURACAO
   AND a.codigo_empresa = :CODIGO_EMPRESA
   AND i.id_apuracao_icms = :ID_APURACAO
) ajustes
