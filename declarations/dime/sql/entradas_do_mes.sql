-- The month's entries of the group (the run's scratch list) as the books take them up, with
-- whether each counts its tax: one of origin FE only when its company prints the tax in the
-- books or it is a return. Follows grupo_e_mes in the WITH list.
,entradas AS (
  SELECT n.*, (COALESCE(n.origem, '') <> 'FE' OR n.imprime_livros <> 0 OR n.devolucao <> 0) AS conta_imposto
    FROM pg_temp.itens_declaracao n
    JOIN telva_mat.estado es ON es.uf = n.uf
   WHERE n.tipo_documento = 0 AND COALESCE(n.isenta_valor_contabil, 0) <> 1)
