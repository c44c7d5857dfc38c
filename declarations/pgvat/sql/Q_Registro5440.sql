/*PRG# 8819*/
-- The items of the period's exits (Q_Registro5400), from the run's items (Q_Itens_Periodo), by
-- document and item, for the run to write each under its document.
SELECT '5440' AS reg, lpad(trim(n.cfop), 4, '0') AS cfop,
       regexp_replace(trim(COALESCE(n.codigo_produto, '')), '^M', '99') AS cod_merc,
       telva_fis.efd_decimal(trunc(COALESCE(n.quantidade, 0), 2), 2) AS qtde_sai,
       telva_fis.efd_decimal(trunc(COALESCE(n.total_item + COALESCE(n.valor_frete, 0), 0), 2), 2) AS vl_sai, telva_fis.efd_decimal(trunc(COALESCE(n.base_calculo_icms, 0), 2), 2) AS vl_bc_icms,
       telva_fis.efd_decimal(trunc(COALESCE(n.aliquota_icms, 0), 2), 2) AS aliq_icms, telva_fis.efd_decimal(trunc(COALESCE(n.valor_icms, 0), 2), 2) AS vl_icms,
       n.id_nota_fiscal
  FROM pg_temp.pgvat_itens n
 WHERE n.tipo_documento = 1 AND
#include filtro_bloco_5
   AND n.cod_sit NOT IN ('02', '03', '04', '05')
 ORDER BY n.id_nota_fiscal, n.numero_item
