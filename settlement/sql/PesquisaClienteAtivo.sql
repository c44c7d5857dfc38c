SELECT c.codigo_cliente AS "Código", e.nome AS "Razão Social", e.uf AS "UF", c.id_entidade AS "Cód. Entidade"
  FROM telva_fin.cliente c JOIN telva_ven.entidade e ON e.id_entidade = c.id_entidade
 WHERE c.situacao = 'A'
