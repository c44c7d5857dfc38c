/* A typed ICMS history code of the extra-settlement amounts. */
SELECT h.id_historico_icms AS id_historico, h.descricao AS "Descrição", h.codigo_subitem AS "Código SubItem",
       h.descricao_fundamentacao_legal AS "Descrição Fundamentação Legal", h.efd_gia, h.dief
  FROM telva_fis.historico_icms h
 WHERE h.id_historico_icms = :ID_HISTORICO AND h.tipo IN ('D', 'E') AND h.efd_gia = 1
   AND COALESCE(h.extra_apuracao, 0) = 1 AND :TIPO = :TIPO AND :ESTORNO = :ESTORNO
