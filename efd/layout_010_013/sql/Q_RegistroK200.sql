/* The stock at the end of the period of the materials of stock item types, in the company's
   warehouses: one line per item, its lowest ownership, and its participant only when none of it
   is the company's own; only balances above zero. The material of a product is listed by its
   product, any other material as "M" and its code. The quantity is the balance's weight; in
   layout 010 only for items kept in KG, the others by their quantity. The pass of block 0 reads ID_ENTIDADE,
   CODIGO_MATERIAL, TIPO_MATERIAL and UNID after the columns of the register. */
WITH saldos AS (
  SELECT CASE WHEN m.tipo_material = 'P' AND p.codigo_produto IS NOT NULL THEN p.codigo_produto
              ELSE 'M' || m.codigo_material END cod_item,
         CASE WHEN m.tipo_material = 'P' AND p.codigo_produto IS NOT NULL THEN 'P' ELSE 'M' END tipo_material,
         p.codigo_produto, m.codigo_material, COALESCE(a.terceiros, 0) terceiros, a.id_entidade_relacionada,
         CASE WHEN m.tipo_material = 'P' AND p.codigo_produto IS NOT NULL THEN p.unidade_medida
              ELSE m.unidade_medida END unid,
         CASE WHEN CAST(:leiaute AS varchar) = '010'
                   AND CASE WHEN m.tipo_material = 'P' AND p.codigo_produto IS NOT NULL THEN p.unidade_medida
                            ELSE m.unidade_medida END <> 'KG'
              THEN s.quantidade ELSE s.peso END peso
    FROM (SELECT DISTINCT e.codigo_material, e.codigo_almoxarifado FROM telva_mat.estoque e) e
    JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado
    JOIN telva_mat.material m ON m.codigo_material = e.codigo_material
    JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = m.codigo_produto
    CROSS JOIN LATERAL pkg_saldo_estoque.ppl_saldo_estoque_atual(a.codigo_empresa, a.codigo_almoxarifado,
                                                                 m.codigo_material, CAST(:data_final AS timestamp)) s
   WHERE a.codigo_empresa = :codigo_empresa
     AND ti.codigo_tipo_efd IN ('00', '01', '02', '03', '04', '05', '06', '10')
)
SELECT /*PRG# 8819*/ 'K200' reg,
       to_char(CAST(:data_final AS timestamp), 'DDMMYYYY') dt_est,
       substr(s.cod_item, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(s.peso)) qtd,
       min(s.terceiros) ind_est,
       CASE WHEN min(s.terceiros) = 0 THEN ' ' ELSE min(CAST(s.id_entidade_relacionada AS varchar)) END cod_part,
       CASE WHEN min(s.terceiros) = 0 THEN 0 ELSE min(s.id_entidade_relacionada) END id_entidade,
       s.codigo_produto, s.codigo_material, s.unid codigo_unidade_medida, s.tipo_material, s.unid
  FROM saldos s
 GROUP BY s.cod_item, s.codigo_produto, s.codigo_material, s.unid, s.tipo_material
HAVING sum(s.peso) > 0
 ORDER BY s.cod_item
