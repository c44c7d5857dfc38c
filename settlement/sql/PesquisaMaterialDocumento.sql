SELECT m.codigo_material AS "Código", m.nome AS "Nome" FROM telva_mat.material m
 WHERE COALESCE(m.situacao, 'A') <> 'B'
   AND m.codigo_material NOT IN (SELECT i.codigo_material FROM telva_fis.historico_icms_doc_itens i
                                  WHERE i.id_historico_icms_doc = {DOCUMENTO})
