/*PRG# 8819*/
-- The items of the period's entries (Q_Registro5200), by document and item, for the run to
-- write each under its document.
WITH notas AS NOT MATERIALIZED (
  SELECT n.* FROM telva_fis.v_nota_entrada_icms n
   WHERE CAST(n.data_saida_entrada AS date) BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date))
#include documentos_bloco_5
SELECT '5220' AS reg, lpad(trim(i.cfop), 4, '0') AS cfop,
       CASE WHEN trim(i.cfop) = '1604' THEN ''
            WHEN COALESCE(trim(i.codigo_produto), '') <> '' THEN regexp_replace(trim(i.codigo_produto), '^M', '99')
            ELSE '99' || CAST(i.codigo_material AS text) END AS cod_merc,
       CASE WHEN trim(i.cfop) IN ('1306', '1356', '1604', '2306', '2356', '3356') THEN '' ELSE telva_fis.efd_decimal(trunc(COALESCE(i.quantidade, 0), 2), 2) END AS qtde_ent,
       telva_fis.efd_decimal(trunc(COALESCE(i.total_item, 0), 2), 2) AS vl_ent, telva_fis.efd_decimal(trunc(COALESCE(i.base_calculo_icms, 0), 2), 2) AS vl_bc_icms,
       CASE WHEN trim(i.cfop) = '1604' THEN '0,00' ELSE telva_fis.efd_decimal(trunc(COALESCE(i.aliquota_icms, 0), 2), 2) END AS aliq_icms,
       i.id_nota_fiscal
  FROM notas i
  JOIN docs d ON d.id_nota_fiscal = i.id_nota_fiscal
 WHERE i.cod_sit NOT IN ('02', '03', '04', '05') AND i.quantidade > 0
 ORDER BY i.id_nota_fiscal, i.numero_item
