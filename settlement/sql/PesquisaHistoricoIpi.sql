SELECT h.id_historico_ipi AS "Código", h.descricao AS "Descrição",
       h.descricao AS "Descrição Fundamentação Legal", CAST(NULL AS varchar) AS "Código SubItem"
  FROM telva_fis.historico_ipi h
 WHERE h.tipo = '{TIPO}' AND h.estorno = {ESTORNO}
