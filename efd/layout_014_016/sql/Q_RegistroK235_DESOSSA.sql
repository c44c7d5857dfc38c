/* The deboning a K230 group consumed: the weighings in its range, not leftovers, of orders on the
   file's lines (from 015 not joint) whose weighed product is raw material of the group of the
   produced product; each weighed product's share of the produced quantity, rounded to 6
   decimals. From 016 the produced product itself is left out and its technical sheet is
   optional; before it the sheet is required and the product itself counts. COD_INS_SUBST is the
   substitute the produced product's sheet names for the weighed product's material. */
WITH pesos AS (
  SELECT d.codigo_produto, max(CAST(d.data_pesagem AS date)) data_saida, sum(d.peso) peso
    FROM telva_pec.pesagem_desossa d
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = d.id_tabela_pcp
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
    JOIN telva_pcp.grupo_materia_prima g ON g.codigo_produto = d.codigo_produto
    JOIN telva_pcp.grupo_materia_prima gp ON gp.id_grupo = g.id_grupo AND gp.codigo_produto = :codigo_produto
   WHERE l.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND (CAST(:leiaute AS varchar) <= '014' OR COALESCE(t.producao_conjunta, 0) = 0)
     AND d.sobra_producao = 0
     AND (CAST(:leiaute AS varchar) < '016' OR d.codigo_produto <> :codigo_produto)
     AND (CAST(:leiaute AS varchar) >= '016'
          OR EXISTS (SELECT 1 FROM telva_pcp.ficha_tecnica f WHERE f.codigo_produto = :codigo_produto))
     AND d.data_pesagem >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND d.data_pesagem < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   GROUP BY d.codigo_produto
)
SELECT /*PRG# 8819*/ 'K235' reg,
       to_char(CASE WHEN CAST(:leiaute AS varchar) >= '016' THEN greatest(p.data_saida, CAST(:data_inicial AS date))
                    ELSE p.data_saida END, 'DDMMYYYY') dt_saida,
       substr(p.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(round(CAST(:peso_produzido AS numeric) * p.peso / sum(p.peso) OVER (), 6)) qtd,
       COALESCE(substr((SELECT max(s.codigo_produto_substituto) FROM telva_pcp.ficha_tecnica_item_sub s
                         WHERE s.codigo_produto = :codigo_produto AND s.codigo_material = pr.codigo_material), 1, 60),
                '') cod_ins_subst,
       p.peso peso_entrada_desossa,
       'P' tipo_material, pr.codigo_material, pr.unidade_medida unid
  FROM pesos p
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = p.codigo_produto
 ORDER BY cod_item
