/* The stock at the end of the period of the materials of stock item types in the company's
   warehouses, one row per item (a balance of 0 stays, a negative one goes), by item code. The
   owner is the lowest flag of the item's warehouses, the participant the lowest related entity
   unless one of them is the company's own. The pass of block 0 reads the columns after the
   register's. */
WITH saldos AS (
  SELECT CASE WHEN p.codigo_produto IS NOT NULL THEN p.codigo_produto ELSE 'M' || m.codigo_material END cod_item,
         CASE WHEN p.codigo_produto IS NOT NULL THEN 'P' ELSE 'M' END tipo_material,
         CASE WHEN p.codigo_produto IS NOT NULL THEN p.codigo_produto ELSE CAST(m.codigo_material AS varchar) END
           codigo_material,
         p.codigo_produto,
         COALESCE(p.unidade_medida, m.unidade_medida) unid,
         COALESCE(a.terceiros, 0) terceiros, a.id_entidade_relacionada, s.peso
    FROM (SELECT DISTINCT e.codigo_material, e.codigo_almoxarifado FROM telva_mat.estoque e) e
    JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado
    JOIN telva_mat.material m ON m.codigo_material = e.codigo_material
    JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = m.codigo_produto AND m.tipo_material = 'P'
    CROSS JOIN LATERAL pkg_saldo_estoque.ppl_saldo_estoque_atual(a.codigo_empresa, a.codigo_almoxarifado,
                                                                 m.codigo_material, CAST(:data_final AS timestamp)) s
   WHERE a.codigo_empresa = :codigo_empresa
     AND ti.codigo_tipo_efd IN ('00', '01', '02', '03', '04', '05', '06', '10')
),
itens AS (
  SELECT s.cod_item, s.tipo_material, s.codigo_material, s.codigo_produto, s.unid, sum(s.peso) qtd,
         min(s.terceiros) ind_est, bool_or(s.terceiros = 0) proprio, min(CAST(s.id_entidade_relacionada AS varchar)) parte
    FROM saldos s
   GROUP BY s.cod_item, s.tipo_material, s.codigo_material, s.codigo_produto, s.unid
  HAVING sum(s.peso) >= 0
)
SELECT /*PRG# 8819*/ 'K200' reg,
       to_char(CAST(:data_final AS timestamp), 'ddmmyyyy') dt_est,
       substr(i.cod_item, 1, 60) cod_item,
       replace(telva_fis.efd_mascara(i.qtd, 'fm9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       CAST(i.ind_est AS varchar) ind_est,
       CASE WHEN i.proprio THEN ' ' ELSE COALESCE(i.parte, ' ') END cod_part,
       CASE WHEN i.proprio THEN 0 ELSE COALESCE(CAST(i.parte AS numeric), 0) END id_entidade,
       i.codigo_produto,
       i.codigo_material,
       i.unid codigo_unidade_medida,
       i.tipo_material,
       i.unid
  FROM itens i
 ORDER BY CAST(i.cod_item AS varchar)
