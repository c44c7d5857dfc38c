/*PRG# 8819*/
-- The items of the period's exits (Q_Registro5400), by document and item, for the run to
-- write each under its document.
WITH notas AS NOT MATERIALIZED (
  SELECT n.* FROM telva_fis.v_nota_saida_icms n
   WHERE CAST(n.data_emissao AS date) BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date))
#include documentos_bloco_5
SELECT '5440' AS reg, lpad(trim(i.cfop), 4, '0') AS cfop,
       regexp_replace(trim(COALESCE(i.codigo_produto, '')), '^M', '99') AS cod_merc,
       telva_fis.efd_decimal(trunc(COALESCE(i.quantidade, 0), 2), 2) AS qtde_sai,
       telva_fis.efd_decimal(trunc(COALESCE(i.total_item + COALESCE(i.valor_frete, 0), 0), 2), 2) AS vl_sai, telva_fis.efd_decimal(trunc(COALESCE(i.base_calculo_icms, 0), 2), 2) AS vl_bc_icms,
       telva_fis.efd_decimal(trunc(COALESCE(i.aliquota_icms, 0), 2), 2) AS aliq_icms, telva_fis.efd_decimal(trunc(COALESCE(i.valor_icms, 0), 2), 2) AS vl_icms,
       i.id_nota_fiscal
  FROM notas i
  JOIN docs d ON d.id_nota_fiscal = i.id_nota_fiscal
 WHERE i.cod_sit NOT IN ('02', '03', '04', '05')
 ORDER BY i.id_nota_fiscal, i.numero_item
