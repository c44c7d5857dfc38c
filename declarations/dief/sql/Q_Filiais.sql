-- The branch list of the previous-year balances: the head office (0) and every active branch
-- of the company of the settlement itself. A branch is listed by its ID_FILIAL, the number the
-- balances compare it with.
SELECT 0 AS "Código", '<Matriz>' AS "Filial"
UNION ALL
SELECT f.id_filial, e.razao_social
  FROM telva_fis.filial f
  LEFT JOIN telva_fis.empresa e ON e.codigo_empresa = f.codigo_empresa_filial
 WHERE f.codigo_empresa = :codigo_empresa AND f.ativo = 1 AND COALESCE(f.coligada, 0) = 0
 ORDER BY 1
