-- The month's entry documents of the group as the books take them up, with whether each
-- counts its tax: one of origin FE only when its company prints the tax in the books or it
-- is a return. Its month is that of the later of its two dates: either lies in the month, which
-- each date's index finds, and the later one decides. Follows grupo_e_mes in the WITH list.
,entradas AS (
  SELECT n.*, COALESCE(p.imprime_imposto_livros, 1) AS flag, COALESCE(nf.imprime_nota_devolucao, 0) AS devolucao,
         (COALESCE(n.origem, '') <> 'FE' OR COALESCE(p.imprime_imposto_livros, 1) <> 0
          OR COALESCE(nf.imprime_nota_devolucao, 0) <> 0) AS conta_imposto
    FROM telva_fis.v_nota_entrada_icms n
    JOIN telva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
    LEFT JOIN telva_pec.parametros p ON p.codigo_empresa = n.codigo_empresa
    JOIN telva_mat.estado es ON es.uf = n.uf
    CROSS JOIN mes
   WHERE n.codigo_empresa = ANY (ARRAY(SELECT codigo_empresa FROM grupo))
     AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND COALESCE(n.isenta_valor_contabil, 0) <> 1
     AND (n.data_emissao >= mes.primeiro AND n.data_emissao < mes.seguinte
          OR n.data_saida_entrada >= mes.primeiro AND n.data_saida_entrada < mes.seguinte)
     AND greatest(n.data_saida_entrada, n.data_emissao) < mes.seguinte)
