/* The deboning inputs of a K230 line: the weighings in its range, on the company's lines, of the
   raw materials of the group of the produced product (which has a technical sheet), other than
   leftovers; each weighed product takes its share of the produced quantity by weight. The
   substitute is the one the produced product's sheet allows for the weighed product's material. */
WITH pesos AS (
  SELECT d.codigo_produto, max(CAST(d.data_pesagem AS date)) data_saida, sum(d.peso) peso
    FROM telva_pec.pesagem_desossa d
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = d.id_tabela_pcp
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
    JOIN telva_pcp.grupo_materia_prima g ON g.codigo_produto = d.codigo_produto
    JOIN telva_pcp.grupo_materia_prima gp ON gp.id_grupo = g.id_grupo AND gp.codigo_produto = :codigo_produto
   WHERE l.codigo_empresa = :codigo_empresa
     AND d.sobra_producao = 0
     AND EXISTS (SELECT 1 FROM telva_pcp.ficha_tecnica f WHERE f.codigo_produto = :codigo_produto)
     AND d.data_pesagem >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND d.data_pesagem < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   GROUP BY d.codigo_produto
)
SELECT /*PRG# 8819*/ 'K235' reg,
       to_char(p.data_saida, 'DDMMYYYY') dt_saida,
       substr(p.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(round(CAST(:peso_produzido AS numeric) * p.peso / sum(p.peso) OVER (), 6)) qtd,
       COALESCE(substr((SELECT max(s.codigo_produto_substituto) FROM telva_pcp.ficha_tecnica_item_sub s
                         WHERE s.codigo_produto = :codigo_produto AND s.codigo_material = pr.codigo_material), 1, 60),
                ' ') cod_ins_subst,
       'P' tipo_material, pr.codigo_material, pr.unidade_medida unid
  FROM pesos p
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = p.codigo_produto
