/* A typed IPI history code of the kind of the entry. */
SELECT h.id_historico_ipi AS id_historico, h.descricao AS "Descrição", CAST(NULL AS varchar) AS "Código SubItem",
       h.descricao AS "Descrição Fundamentação Legal"
  FROM telva_fis.historico_ipi h
 WHERE h.id_historico_ipi = :ID_HISTORICO AND h.tipo = :TIPO AND h.estorno = :ESTORNO
