/* The ICMS-ST adjustment entries of one kind of the row of one state. */
SELECT * FROM (
SELECT i.id_historico_icms AS "Código", h.descricao_fundamentacao_legal AS "Fundamentação Legal",
       i.observacao AS "Observação", i.valor AS "Valor",
       i.id_apuracao_icms_st_item, i.id_apuracao_icms_st, i.codigo_ajuste, i.id_apuracao_icms, 0 AS automatico
  FROM telva_fis.apuracao_icms_st_item i
  JOIN telva_fis.apuracao_icms_st s ON s.id_apuracao_icms_st = i.id_apuracao_icms_st
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = i.id_apuracao_icms
 WHERE h.tipo = :TIPO AND h.estorno = :ESTORNO
   AND :EXTRA_APURACAO = :EXTRA_APURACAO
   AND a.codigo_empresa = :CODIGO_EMPRESA
   AND i.id_apuracao_icms_st = :ID_APURACAO
) ajustes
