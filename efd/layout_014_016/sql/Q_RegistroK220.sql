/* Movements of the period that turn one item into another, from five sources, each kept to the
   file's companies: composite entry items ('NF', dated by the note's entry, before 016 by its
   issue), the raw material of cattle settlements ('MP GADO', per slaughter price batch and day
   from the largest material leaving to the largest entering), shipped batches ('Expedição'),
   reclassification orders ('OP') and closed product transformations; per day, origin and
   destination, only between different codes. TIPO_MATERIAL 'M' marks a movement of materials
   (CODIGO_MATERIAL_* the material codes), 'P' one of products (CODIGO_MATERIAL_* the product
   codes); the units are those 0200 lists for each item. */
WITH empresas AS (
  SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)) codigo_empresa
),
faixa AS (
  SELECT date_trunc('day', CAST(:data_inicial AS timestamp)) inicio,
         date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day' fim
),
gado AS (
  -- The stock ledger of the cattle settlements of the period, per slaughter price batch and day.
  SELECT cc.id_lote_abate_preco, CAST(cc.data_saldo AS date) dia,
         max(cc.codigo_material) FILTER (WHERE cc.operacao = 'S') origem,
         max(cc.codigo_material) FILTER (WHERE cc.operacao = 'E') destino,
         sum(cc.quantidade) FILTER (WHERE cc.operacao = 'E') quantidade
    FROM telva_mat.conta_corrente_estoque cc
    JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = cc.codigo_almoxarifado
    JOIN telva_mat.material m ON m.codigo_material = cc.codigo_material
    JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
    CROSS JOIN faixa f
   WHERE cc.id_acerto IS NOT NULL AND cc.id_lote_abate_preco IS NOT NULL
     AND ti.codigo_tipo_efd IN ('00', '01', '02', '03', '04', '05', '10')
     AND a.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND cc.data_saldo >= f.inicio AND cc.data_saldo < f.fim
   GROUP BY cc.id_lote_abate_preco, CAST(cc.data_saldo AS date)
),
movimentos AS (
  SELECT 'NF' origem_dados,
         CAST(CASE WHEN CAST(:leiaute AS varchar) >= '016' THEN n.data_entrada
                   ELSE COALESCE(n.data_emissao, n.data_entrada) END AS date) dia,
         'P' tipo_material, mi.codigo_produto item_ori, c.codigo_produto item_dest, cc.quantidade
#include registro_k220_compostos
    CROSS JOIN faixa f
   WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND n.data_entrada >= f.inicio AND n.data_entrada < f.fim
  UNION ALL
  SELECT 'MP GADO', g.dia, 'M', CAST(g.origem AS varchar), CAST(g.destino AS varchar), g.quantidade
    FROM gado g
   WHERE g.origem IS NOT NULL AND g.destino IS NOT NULL
  UNION ALL
  SELECT 'Expedição', mv.dia, 'P', b.codigo_produto, mv.codigo_produto, b.peso
#include registro_k220_expedidos
            CROSS JOIN faixa f
           WHERE cc.sequencial_item_pedido IS NOT NULL AND cc.operacao = 'E'
             AND a.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
             AND cc.data_saldo >= f.inicio AND cc.data_saldo < f.fim) mv
    JOIN telva_ven.item_pedido_lote b ON b.sequencial_item_pedido = mv.sequencial_item_pedido
  UNION ALL
  SELECT 'OP', CAST(t.data_programacao AS date), 'P', o.codigo_produto, i.codigo_produto, b.peso
#include registro_k220_ordens
    CROSS JOIN faixa f
   WHERE t.operacao = 'C' AND t.situacao <> 'C'
     AND l.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND t.data_programacao >= f.inicio AND t.data_programacao < f.fim
  UNION ALL
  SELECT 'Transformação Produto', CAST(t.data_fechamento AS date), 'P', t.produto_origem, t.produto_destino, t.peso
    FROM telva_pcp.transformacao_produto t
    CROSS JOIN faixa f
   WHERE t.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND t.data_fechamento >= f.inicio AND t.data_fechamento < f.fim
),
reclassificacoes AS (
  SELECT r.origem_dados, r.dia, r.tipo_material, r.item_ori, r.item_dest, sum(r.quantidade) quantidade
    FROM movimentos r
   WHERE r.item_ori <> r.item_dest
   GROUP BY r.origem_dados, r.dia, r.tipo_material, r.item_ori, r.item_dest
),
itens AS (
  -- Each side's item code and unit as 0200 lists them, and its material's EFD item type.
  SELECT r.*,
         CASE WHEN r.tipo_material = 'M' THEN 'M' || r.item_ori ELSE r.item_ori END cod_item_ori,
         CASE WHEN r.tipo_material = 'M' THEN 'M' || r.item_dest ELSE r.item_dest END cod_item_dest,
         COALESCE(po.unidade_medida, mo.unidade_medida) unid_ori,
         COALESCE(pd.unidade_medida, md.unidade_medida) unid_dest,
#include registro_k220_lados
)
SELECT /*PRG# 8819*/ 'K220' reg,
       to_char(x.dia, 'DDMMYYYY') dt_est,
       substr(x.cod_item_ori, 1, 60) cod_item_ori,
       substr(x.cod_item_dest, 1, 60) cod_item_dest,
       telva_fis.efd_quantidade_k(x.quantidade) qtd_ori,
       telva_fis.efd_quantidade_k(x.quantidade) qtd_dest,
       x.item_ori codigo_material_ori, x.item_dest codigo_material_dest, x.tipo_material, x.origem_dados,
       x.unid_ori, x.unid_dest
  FROM itens x
 WHERE x.tipo_ori IN ('00', '01', '02', '03', '04', '05', '10')
   AND x.tipo_dest IN ('00', '01', '02', '03', '04', '05', '10')
 ORDER BY x.dia, cod_item_ori, cod_item_dest
