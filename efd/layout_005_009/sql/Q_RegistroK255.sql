/* What the third parties consumed for a K250 line: the items of the company's invoices that
   sent goods for processing under its production table, leaving in the period, whose product
   is a raw material (stock item types) of the group of the K250 item; each quantity times the
   item's yield (the composite one, else the standard one, in percent), summed per day and
   item. The rounded quantities add up to the K250 quantity: what is left goes to the first
   line. */
WITH rendimento AS (
  SELECT COALESCE(NULLIF(p.rendimento_composto, 0), p.rendimento_padrao, 0) / 100 fator
    FROM (SELECT 1) um
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = CAST(:codigo_produto AS varchar)
),
consumos AS (
  SELECT CAST(n.data_saida_entrada AS date) dia, i.codigo_produto, max(pr.codigo_material) codigo_material,
         max(pr.unidade_medida) unid, round(sum(i.quantidade * r.fator), 3) qtd
    FROM telva_pcp.tabela_pcp_rem_beneficiamento rb
    JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = rb.id_nota_fiscal
    JOIN telva_nfe.item_nota i ON i.id_nota_fiscal = n.id_nota_fiscal
    JOIN telva_ven.produto pr ON pr.codigo_produto = i.codigo_produto
    JOIN telva_mat.material m ON m.codigo_material = pr.codigo_material
    JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
    CROSS JOIN rendimento r
   WHERE rb.id_tabela_pcp = :id_tabela_pcp
     AND n.codigo_empresa = :codigo_empresa
     AND n.data_saida_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND n.data_saida_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND ti.codigo_tipo_efd IN ('00', '01', '02', '03', '04', '05', '06', '10')
     AND i.codigo_produto IN (SELECT g.codigo_produto
                                FROM telva_pcp.grupo_materia_prima g
                                JOIN telva_pcp.grupo_materia_prima gp ON gp.id_grupo = g.id_grupo
                               WHERE gp.codigo_produto = :codigo_produto)
   GROUP BY CAST(n.data_saida_entrada AS date), i.codigo_produto
),
acerto AS (
  SELECT c.*, row_number() OVER (ORDER BY c.dia, c.codigo_produto) ordem, sum(c.qtd) OVER () total
    FROM consumos c
)
SELECT /*PRG# 8819*/ 'K255' reg,
       to_char(a.dia, 'ddmmyyyy') dt_cons,
       substr(a.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(a.qtd + CASE WHEN a.ordem = 1
                                               THEN CAST(replace(CAST(:quantidade AS varchar), ',', '.') AS numeric) - a.total
                                               ELSE 0 END) qtd,
       ' ' cod_ins_subst,
       'P' tipo_material, a.codigo_material, a.unid
  FROM acerto a
 ORDER BY a.dia, cod_item
