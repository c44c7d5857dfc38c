/* The stock at the end of the period of the materials of stock item types (06 included), in the
   warehouses of the file's companies, only balances above zero. A material of a product is listed
   by its principal product (every layout: a second product would count the material's balance
   twice, under a code block 0 does not list), any other material as "M" and its code, in its own
   unit. Ownership and participant come from the warehouse; each ownership of an item is a line
   of its own. The block K pass of block 0 reads ID_ENTIDADE, CODIGO_MATERIAL, UNID and
   TIPO_MATERIAL after the columns of the register. */
WITH posicoes AS (
  SELECT DISTINCT e.codigo_material, e.codigo_almoxarifado FROM telva_mat.estoque e
),
saldos AS (
  SELECT CASE WHEN p.codigo_produto IS NOT NULL THEN p.codigo_produto ELSE 'M' || m.codigo_material END cod_item,
         CASE WHEN p.codigo_produto IS NOT NULL THEN 'P' ELSE 'M' END tipo_material,
         p.codigo_produto, m.codigo_material, COALESCE(a.terceiros, 0) ind_est,
         CASE WHEN COALESCE(a.terceiros, 0) = 0 THEN 0 ELSE COALESCE(a.id_entidade_relacionada, 0) END id_entidade,
         CASE WHEN p.codigo_produto IS NOT NULL THEN p.unidade_medida ELSE m.unidade_medida END unid,
         s.peso
    FROM posicoes e
    JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado
    JOIN telva_mat.material m ON m.codigo_material = e.codigo_material
    JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
    LEFT JOIN telva_ven.produto p
      ON m.tipo_material = 'P' AND p.codigo_material = m.codigo_material AND COALESCE(p.principal, 1) = 1
    CROSS JOIN LATERAL pkg_saldo_estoque.ppl_saldo_estoque_atual(a.codigo_empresa, a.codigo_almoxarifado,
                                                                 m.codigo_material, CAST(:data_final AS timestamp)) s
   WHERE a.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND ti.codigo_tipo_efd IN ('00', '01', '02', '03', '04', '05', '06', '10')
)
SELECT /*PRG# 8819*/ 'K200' reg,
       to_char(CAST(:data_final AS timestamp), 'DDMMYYYY') dt_est,
       substr(s.cod_item, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(s.peso)) qtd,
       CAST(s.ind_est AS varchar) ind_est,
       CASE WHEN s.ind_est = 0 OR s.id_entidade = 0 THEN ' ' ELSE substr(CAST(s.id_entidade AS varchar), 1, 60) END cod_part,
       s.id_entidade, s.codigo_material, s.unid, s.tipo_material, s.codigo_produto
  FROM saldos s
 GROUP BY s.cod_item, s.ind_est, s.id_entidade, s.codigo_material, s.unid, s.tipo_material, s.codigo_produto
HAVING sum(s.peso) > 0
 ORDER BY s.cod_item, s.ind_est, s.id_entidade
