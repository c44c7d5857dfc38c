/*PRG# 8819*/
-- The items of the period's entries (Q_Registro5200), from the run's items (Q_Itens_Periodo), by
-- document and item, for the run to write each under its document.
SELECT '5220' AS reg, lpad(trim(n.cfop), 4, '0') AS cfop,
       CASE WHEN trim(n.cfop) = '1604' THEN ''
            WHEN COALESCE(trim(n.codigo_produto), '') <> '' THEN regexp_replace(trim(n.codigo_produto), '^M', '99')
            ELSE '99' || CAST(n.codigo_material AS text) END AS cod_merc,
       CASE WHEN trim(n.cfop) IN ('1306', '1356', '1604', '2306', '2356', '3356') THEN '' ELSE telva_fis.efd_decimal(trunc(COALESCE(n.quantidade, 0), 2), 2) END AS qtde_ent,
       telva_fis.efd_decimal(trunc(COALESCE(n.total_item, 0), 2), 2) AS vl_ent, telva_fis.efd_decimal(trunc(COALESCE(n.base_calculo_icms, 0), 2), 2) AS vl_bc_icms,
       CASE WHEN trim(n.cfop) = '1604' THEN '0,00' ELSE telva_fis.efd_decimal(trunc(COALESCE(n.aliquota_icms, 0), 2), 2) END AS aliq_icms,
       n.id_nota_fiscal
  FROM pg_temp.pgvat_itens n
 WHERE n.tipo_documento = 0 AND
#include filtro_bloco_5
   AND n.cod_sit NOT IN ('02', '03', '04', '05') AND n.quantidade > 0
 ORDER BY n.id_nota_fiscal, n.numero_item
