SELECT h.id_historico_icms AS "Código Histórico", h.descricao AS "Descrição", h.codigo_subitem AS "Código SubItem",
       CASE h.tipo WHEN 'E' THEN 'Dedução' WHEN 'D' THEN 'Débito' ELSE 'Crédito' END AS "Tipo",
       CASE WHEN COALESCE(h.estorno, 0) = 1 THEN 'Sim' ELSE 'Não' END AS "Estorno",
       h.descricao_fundamentacao_legal AS "Fundamentação Legal"
  FROM telva_fis.historico_icms h
 WHERE h.estorno = 0 AND h.tipo = 'D'
 ORDER BY h.descricao
