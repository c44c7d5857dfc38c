/* A typed history code of a FEEF entry: of the type of the kind or a deduction. */
SELECT h.id_historico_icms AS id_historico, h.descricao AS "Descrição", h.codigo_subitem AS "Código SubItem",
       h.descricao_fundamentacao_legal AS "Descrição Fundamentação Legal"
  FROM telva_fis.historico_icms h
 WHERE h.id_historico_icms = :ID_HISTORICO AND (h.tipo = :TIPO OR h.tipo = 'E') AND h.estorno = :ESTORNO
   AND h.efd_gia = 1
