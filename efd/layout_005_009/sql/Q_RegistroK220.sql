/* The transformations of one item into another in the period, of the company: the components
   that composite items of its entry invoices entered stock as (dated by the invoice's issue),
   the raw materials that its cattle settlements turned into others (per slaughter price lot
   and day, each material leaving stock into each one entering it, summed per origin,
   destination and day) and the products that its order items entering stock were shipped from
   (by the weight of their lots); destinations of stock item types, origin and destination
   different. TIPO_MATERIAL 'M' marks materials (CODIGO_MATERIAL_* their codes, the items "M"
   and the code), 'P' products; block 0 reads the units. */
WITH faixa AS (
  SELECT date_trunc('day', CAST(:data_inicial AS timestamp)) inicio,
         date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day' fim
),
gado AS (
  SELECT cc.id_lote_abate_preco, CAST(cc.data_saldo AS date) dia, cc.operacao, cc.codigo_material, cc.quantidade
    FROM telva_mat.conta_corrente_estoque cc
    JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = cc.codigo_almoxarifado
    JOIN telva_mat.material m ON m.codigo_material = cc.codigo_material
    JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
    CROSS JOIN faixa f
   WHERE cc.id_acerto IS NOT NULL AND cc.id_lote_abate_preco IS NOT NULL
     AND a.codigo_empresa = :codigo_empresa
     AND ti.codigo_tipo_efd IN ('00', '01', '02', '03', '04', '05', '10')
     AND cc.data_saldo >= f.inicio AND cc.data_saldo < f.fim
),
transformacoes AS (
  SELECT 1 tipo, CAST(n.data_emissao AS date) dia, 'P' tipo_material, mi.codigo_produto item_ori,
         c.codigo_produto item_dest, cc.quantidade
    FROM telva_mat.nota_entrada n
    JOIN telva_mat.item_entrada i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada
    JOIN telva_mat.material mi ON mi.codigo_material = i.codigo_material
    JOIN telva_mat.item_entrada_composto c ON c.sequencial_item_entrada = i.sequencial_item_entrada
    JOIN telva_mat.conta_corrente_estoque cc ON cc.id_item_entrada_composto = c.id_item_entrada_composto
                                            AND cc.operacao = 'E'
    CROSS JOIN faixa f
   WHERE n.codigo_empresa = :codigo_empresa
     AND mi.codigo_produto IS NOT NULL
     AND n.data_entrada >= f.inicio AND n.data_entrada < f.fim
  UNION ALL
  SELECT 2, e.dia, 'M', CAST(s.codigo_material AS varchar), CAST(e.codigo_material AS varchar), sum(e.quantidade)
    FROM (SELECT DISTINCT g.id_lote_abate_preco, g.dia, g.codigo_material FROM gado g WHERE g.operacao = 'S') s
    JOIN gado e ON e.id_lote_abate_preco = s.id_lote_abate_preco AND e.dia = s.dia AND e.operacao = 'E'
   GROUP BY e.dia, s.codigo_material, e.codigo_material
  UNION ALL
  SELECT 3, CAST(cp.data_saldo AS date), 'P', b.codigo_produto, cp.codigo_produto, sum(b.peso)
    FROM telva_ven.conta_corrente_produto cp
    JOIN telva_ven.item_pedido ip ON ip.sequencial_item_pedido = cp.sequencial_item_pedido
    JOIN telva_ven.pedido pe ON pe.sequencial_pedido = ip.sequencial_pedido
    JOIN telva_ven.item_pedido_lote b ON b.sequencial_item_pedido = ip.sequencial_item_pedido
    CROSS JOIN faixa f
   WHERE cp.operacao = 'E'
     AND pe.codigo_empresa = :codigo_empresa
     AND cp.data_saldo >= f.inicio AND cp.data_saldo < f.fim
   GROUP BY cp.sequencial_conta_corrente, CAST(cp.data_saldo AS date), b.codigo_produto, cp.codigo_produto
),
itens AS (
  SELECT t.*,
         CASE WHEN t.tipo_material = 'M' THEN 'M' || t.item_ori ELSE t.item_ori END cod_item_ori,
         CASE WHEN t.tipo_material = 'M' THEN 'M' || t.item_dest ELSE t.item_dest END cod_item_dest,
         COALESCE(po.unidade_medida, mo.unidade_medida) unid_ori,
         COALESCE(pd.unidade_medida, md.unidade_medida) unid_dest,
         td.codigo_tipo_efd tipo_dest
    FROM transformacoes t
    LEFT JOIN telva_ven.produto po ON t.tipo_material = 'P' AND po.codigo_produto = t.item_ori
    LEFT JOIN telva_ven.produto pd ON t.tipo_material = 'P' AND pd.codigo_produto = t.item_dest
    LEFT JOIN telva_mat.material mo
      ON mo.codigo_material = CASE WHEN t.tipo_material = 'M' THEN CAST(t.item_ori AS numeric) ELSE po.codigo_material END
    LEFT JOIN telva_mat.material md
      ON md.codigo_material = CASE WHEN t.tipo_material = 'M' THEN CAST(t.item_dest AS numeric) ELSE pd.codigo_material END
    LEFT JOIN telva_mat.tipo_item td ON td.codigo_tipo_item = md.codigo_tipo_item
   WHERE t.item_ori <> t.item_dest
)
SELECT /*PRG# 8819*/ 'K220' reg,
       to_char(x.dia, 'ddmmyyyy') dt_mov,
       substr(x.cod_item_ori, 1, 60) cod_item_ori,
       substr(x.cod_item_dest, 1, 60) cod_item_dest,
       telva_fis.efd_quantidade_k(x.quantidade) qtd,
       x.item_ori codigo_material_ori, x.item_dest codigo_material_dest, x.tipo_material,
       x.unid_ori, x.unid_dest
  FROM itens x
 WHERE x.tipo_dest IN ('00', '01', '02', '03', '04', '05', '10')
 ORDER BY x.dia, x.tipo, cod_item_ori, cod_item_dest
