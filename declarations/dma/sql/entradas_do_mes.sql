-- The month's entry items of the group, not cancelled or denied, with whether the company prints
-- the tax in the books (imprime_livros) and whether the invoice is a return (devolucao). An
-- entry's month is that of the later of its two dates: either lies in the month, which each
-- date's index finds, and the later one decides. Follows grupo_e_mes in the WITH list.
,entradas AS (
  SELECT n.*, COALESCE(p.imprime_imposto_livros, 1) AS imprime_livros,
         COALESCE(nf.imprime_nota_devolucao, 0) AS devolucao
    FROM telva_fis.v_nota_entrada_icms n
    JOIN telva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
    LEFT JOIN telva_pec.parametros p ON p.codigo_empresa = n.codigo_empresa
    CROSS JOIN mes
   WHERE n.codigo_empresa = ANY (ARRAY(SELECT codigo_empresa FROM grupo))
     AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND (n.data_emissao >= mes.primeiro AND n.data_emissao < mes.seguinte
          OR n.data_saida_entrada >= mes.primeiro AND n.data_saida_entrada < mes.seguinte)
     AND greatest(n.data_saida_entrada, n.data_emissao) < mes.seguinte)
