SELECT /*PRG# 8794*/ e.nome razao_social, f.codigo_fornecedor, f.id_entidade, e.nome_fantasia
  FROM telva_mat.fornecedor f
  JOIN telva_ven.entidade e ON e.id_entidade = f.id_entidade
 WHERE f.situacao = 'A'
   AND f.id_entidade = :id_entidade
