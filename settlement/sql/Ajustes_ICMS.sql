/* The ICMS adjustment entries of one kind of a settlement. */
SELECT * FROM (
SELECT i.id_historico_icms AS "Código", h.descricao_fundamentacao_legal AS "Fundamentação Legal",
       i.observacao AS "Observação", i.valor AS "Valor",
       i.id_apuracao_icms_item, i.id_apuracao_icms, i.codigo_ajuste, i.origem, i.id_apuracao_icms_item_parcial,
       h.efd_gia, h.dief, COALESCE(i.automatico, 0) AS automatico
  FROM telva_fis.apuracao_icms_item i
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = i.id_apuracao_icms
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE COALESCE(h.extra_apuracao, 0) = :EXTRA_APURACAO
   AND h.tipo = :TIPO AND h.estorno = :ESTORNO
   AND COALESCE(i.origem, 'M') NOT IN ('F', 'U')
   AND a.codigo_empresa = :CODIGO_EMPRESA
   AND i.id_apuracao_icms = :ID_APURACAO
) ajustes
