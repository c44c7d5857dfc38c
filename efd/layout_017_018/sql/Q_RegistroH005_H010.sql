/* H010, one line per item and unit of the inventory, with the base date and the inventorys
   total for H005: with :ultimo_processamento "N" the stock of the system at the base date,
   with "S" the inventory stored for the company, period and base date. VL_ITEM is the total
   truncated to the cent, and valor_item the same amount as a number, so H005 (the sum of
   valor_item) equals the sum of the H010 lines. COD_CTA is the classification of the chosen
   account, the code its 0500 line carries; blank without an account. */
WITH origem AS (
  SELECT s.cod_item, s.unid, s.qtd, s.vl_unit, CAST(NULL AS numeric) vl_item, s.ind_prop, s.cod_part,
         s.tipo_material, s.codigo_material
    FROM telva_fis.inventario_estoque(:codigo_empresa, :data_base, :custo, :sequencial_tabela_preco,
                                      CAST(:situacao AS varchar)) s
   WHERE CAST(:ultimo_processamento AS varchar) = 'N'
  UNION ALL
  SELECT i.cod_item, i.unid, i.qtd, i.vl_unit, i.vl_item, COALESCE(i.ind_prop, 0),
         CAST(NULLIF(i.cod_part, '') AS numeric),
         CASE WHEN i.cod_item ~ '^M[0-9]+$' THEN 'M' ELSE 'P' END,
         CASE WHEN i.cod_item ~ '^M[0-9]+$' THEN CAST(substr(i.cod_item, 2) AS numeric) ELSE p.codigo_material END
    FROM telva_fis.inventario_efd i
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = i.cod_item
   WHERE CAST(:ultimo_processamento AS varchar) = 'S'
     AND i.empresa = CAST(:empresa AS varchar)
     AND i.data_inicial = date_trunc('day', CAST(:data_inicial AS timestamp))
     AND i.data_final = date_trunc('day', CAST(:data_final AS timestamp))
     AND i.data_base = date_trunc('day', CAST(:data_base AS timestamp))
),
itens AS (
  SELECT o.cod_item, trim(o.unid) unid, trunc(sum(o.qtd), 3) qtd, trunc(max(o.vl_unit), 6) vl_unit,
         sum(o.vl_item) vl_guardado, min(o.ind_prop) ind_prop,
         CASE WHEN min(o.ind_prop) = 0 THEN NULL ELSE min(o.cod_part) END cod_part,
         max(o.tipo_material) tipo_material, max(o.codigo_material) codigo_material
    FROM origem o
   GROUP BY o.cod_item, trim(o.unid)
),
valores AS (
  SELECT i.*, trunc(COALESCE(i.vl_guardado, i.qtd * i.vl_unit), 2) valor_item
    FROM itens i
   WHERE i.qtd > 0
)
SELECT /*PRG# 8819*/ 'H010' reg,
       v.cod_item,
       v.unid,
       replace(telva_fis.efd_mascara(v.qtd, 'FM9999999999990.000', 9999999999999.9995), '.', ',') qtd,
       replace(telva_fis.efd_mascara(v.vl_unit, 'FM9999999999990.000000', 9999999999999.9999995), '.', ',') vl_unit,
       replace(telva_fis.efd_mascara(v.valor_item, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
       CAST(v.ind_prop AS varchar) ind_prop,
       COALESCE(CAST(v.cod_part AS varchar), ' ') cod_part,
       ' ' txt_compl,
       COALESCE((SELECT min(c.classificacao)
                   FROM telva_fis.conta_contabil c
                  WHERE c.conta = CAST(:codigo_conta_contabil AS varchar)
                    AND c.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1)
                                             UNION SELECT f.codigo_empresa FROM telva_fis.filial f
                                                    WHERE f.codigo_empresa_filial = :codigo_empresa)), ' ') cod_cta,
       replace(telva_fis.efd_mascara(v.valor_item, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item_ir,
       to_char(CAST(:data_base AS timestamp), 'DDMMYYYY') dt_inv,
       sum(v.valor_item) OVER () valor_total,
       v.tipo_material,
       v.codigo_material,
       v.valor_item
  FROM valores v
 ORDER BY v.cod_item, v.ind_prop, v.cod_part
