/* What a K250 line of layout 010 consumed: the items of the company's exit invoices of the
   period that sent goods to the processor under the line's order, of products that are raw
   materials of the group of the produced product (with their material in the group's family)
   and of a block K item type; each item's quantity times the product's yield, per exit day and
   product. The line with the most consumption takes the difference to the K250 quantity, so
   that the K255 lines of a K250 line add up, as written, to its QTD. */
WITH produzido AS (
  SELECT COALESCE(NULLIF(p.rendimento_composto, 0), p.rendimento_padrao, 0) / 100 rendimento,
         gm.id_grupo, g.codigo_familia
    FROM telva_ven.produto p
    LEFT JOIN telva_pcp.grupo_materia_prima gm ON gm.codigo_produto = p.codigo_produto
    LEFT JOIN telva_pcp.grupo g ON g.id_grupo = gm.id_grupo
   WHERE p.codigo_produto = CAST(:codigo_produto AS varchar)
),
consumos AS (
  SELECT CAST(n.data_saida_entrada AS date) dia, i.codigo_produto,
         round(sum(i.quantidade * x.rendimento), 3) qtd,
         max(pr.codigo_material) codigo_material, max(pr.unidade_medida) unid
    FROM telva_pcp.tabela_pcp_rem_beneficiamento r
    JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = r.id_nota_fiscal
    JOIN telva_nfe.item_nota i ON i.id_nota_fiscal = n.id_nota_fiscal
    JOIN telva_ven.produto pr ON pr.codigo_produto = i.codigo_produto
    JOIN telva_mat.material m ON m.codigo_material = pr.codigo_material
    JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
    CROSS JOIN produzido x
   WHERE r.id_tabela_pcp = CAST(:id_tabela_pcp AS numeric)
     AND n.codigo_empresa = :codigo_empresa
     AND n.tipo_documento = 1
     AND n.situacao <> 'D'
     AND n.data_saida_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND n.data_saida_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND ti.codigo_tipo_efd IN ('00', '01', '02', '03', '04', '05', '06', '10')
     AND EXISTS (SELECT 1 FROM telva_pcp.grupo_materia_prima g
                  WHERE g.id_grupo = x.id_grupo AND g.codigo_produto = i.codigo_produto)
     AND EXISTS (SELECT 1 FROM telva_pcp.familia_materia_prima f
                  WHERE f.codigo_familia = x.codigo_familia AND f.codigo_material = pr.codigo_material)
   GROUP BY CAST(n.data_saida_entrada AS date), i.codigo_produto
),
ordenados AS (
  SELECT c.*, row_number() OVER (ORDER BY c.qtd DESC, c.dia, c.codigo_produto) ordem, sum(c.qtd) OVER () total
    FROM consumos c
)
SELECT /*PRG# 8819*/ 'K255' reg,
       to_char(o.dia, 'DDMMYYYY') dt_cons,
       substr(o.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(CASE WHEN o.ordem = 1 THEN o.qtd + CAST(:quantidade AS numeric) - o.total
                                       ELSE o.qtd END) qtd,
       ' ' cod_ins_subst,
       'P' tipo_material, o.codigo_material, o.unid
  FROM ordenados o
 ORDER BY o.dia, o.codigo_produto
