/*PRG# 9210*/
-- Record 74: the inventory at the base date, per company of the scope and product in stock.
SELECT '74' AS campo01,
       to_char(CAST(:DATA_BASE AS timestamp), 'YYYYMMDD') AS campo02,
       rpad(COALESCE(p.codigo_produto, ''), 14) AS campo03,
       telva_fis.sintegra_implicito(s.estoque, 10, 3, '74', 'CAMPO04') AS campo04,
       telva_fis.sintegra_implicito(s.estoque * pkg_ajuste_preco_item.preco_calculado_data(pr.tabela_preco_estoque, p.sequencial_produto,
                                                                                             CAST(:DATA_BASE AS timestamp)), 11, 2, '74', 'CAMPO05') AS campo05,
       '1' AS campo06,
       '00000000000000' AS campo07,
       rpad('', 14) AS campo08,
       '  ' AS campo09,
       rpad('', 45) AS campo10
  FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA) ed
  JOIN telva_ven.parametros pr ON pr.codigo_empresa = ed.codigo_empresa
  CROSS JOIN telva_ven.produto p
  JOIN telva_mat.material m ON m.codigo_material = p.codigo_material
  CROSS JOIN LATERAL (SELECT telva_mat.estoque_atual(m.codigo_material, CAST(:DATA_BASE AS timestamp), ed.codigo_empresa) AS estoque) s
 WHERE s.estoque > 0
