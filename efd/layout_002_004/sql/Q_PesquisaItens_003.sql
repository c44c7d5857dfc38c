/* The items a row of layout 003's inventory can name: every product as "P" and its code, every
   material as "M" and its code, whatever its type. */
SELECT /*PRG# 8424*/ 'P' || p.codigo_produto "Código", p.descricao "Descrição"
  FROM telva_ven.produto p
UNION ALL
SELECT 'M' || CAST(m.codigo_material AS varchar), m.nome
  FROM telva_mat.material m
