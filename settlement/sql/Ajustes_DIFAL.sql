/* The DIFAL or FCP adjustment entries of one kind of the row of one state. */
SELECT * FROM (
SELECT i.id_historico_icms AS "Código", h.descricao_fundamentacao_legal AS "Fundamentação Legal",
       i.observacao AS "Observação", i.valor AS "Valor",
       i.id_apuracao_difal_item, i.id_apuracao_difal, i.codigo_ajuste, 0 AS automatico
  FROM telva_fis.apuracao_difal_item i
  JOIN telva_fis.apuracao_difal d ON d.id_apuracao_difal = i.id_apuracao_difal
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = d.id_apuracao_icms
 WHERE h.tipo = :TIPO AND h.estorno = :ESTORNO
   AND :EXTRA_APURACAO = :EXTRA_APURACAO
   AND a.codigo_empresa = :CODIGO_EMPRESA
   AND i.id_apuracao_difal = :ID_APURACAO
) ajustes
