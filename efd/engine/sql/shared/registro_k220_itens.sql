-- Register K220 from the query's own `movimentos` (dia, tipo_material 'M' for materials or 'P'
-- for products, item_ori, item_dest, quantidade): summed per day and pair of different items,
-- each side coded, measured and typed as 0200 lists it, only between items of the stock types.
reclassificacoes AS (
  SELECT r.dia, r.tipo_material, r.item_ori, r.item_dest, sum(r.quantidade) quantidade
    FROM movimentos r
   WHERE r.item_ori <> r.item_dest
   GROUP BY r.dia, r.tipo_material, r.item_ori, r.item_dest
),
itens AS (
  -- Each side's item code and unit as 0200 lists them, and its material's EFD item type (the
  -- origin's material is required, as for every item of block K).
  SELECT r.*,
         CASE WHEN r.tipo_material = 'M' THEN telva_fis.efd_codigo_item(mo.codigo_material, NULL)
              ELSE r.item_ori END cod_item_ori,
         CASE WHEN r.tipo_material = 'M' THEN telva_fis.efd_codigo_item(md.codigo_material, NULL)
              ELSE r.item_dest END cod_item_dest,
         COALESCE(mo.unidade_medida, po.unidade_medida) unid_ori,
         COALESCE(md.unidade_medida, pd.unidade_medida) unid_dest,
#include registro_k220_lados
)
SELECT /*PRG# 8819*/ 'K220' reg,
       to_char(x.dia, 'DDMMYYYY') dt_mov,
       substr(x.cod_item_ori, 1, 60) cod_item_ori,
       substr(x.cod_item_dest, 1, 60) cod_item_dest,
       telva_fis.efd_quantidade_k(x.quantidade) qtd_ori,
       telva_fis.efd_quantidade_k(x.quantidade) qtd_dest,
       x.tipo_material, x.item_ori codigo_material_ori, x.item_dest codigo_material_dest,
       x.unid_ori, x.unid_dest
  FROM itens x
 WHERE x.tipo_ori IN ('00', '01', '02', '03', '04', '05', '10')
   AND x.tipo_dest IN ('00', '01', '02', '03', '04', '05', '10')
 ORDER BY x.dia, cod_item_ori, cod_item_dest
