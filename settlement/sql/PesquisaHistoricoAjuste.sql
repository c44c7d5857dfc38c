SELECT h.id_historico_icms AS "Código", h.descricao AS "Descrição",
       h.descricao_fundamentacao_legal AS "Descrição Fundamentação Legal", h.codigo_subitem AS "Código SubItem"
  FROM telva_fis.historico_icms h
 WHERE h.tipo = '{TIPO}' AND h.estorno = {ESTORNO} AND h.efd_gia = 1
