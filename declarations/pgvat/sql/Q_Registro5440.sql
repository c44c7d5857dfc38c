/*PRG# 8819*/
SELECT '5440' AS reg, lpad(trim(i.cfop), 4, '0') AS cfop,
       regexp_replace(trim(COALESCE(i.codigo_produto, '')), '^M', '99') AS cod_merc,
       telva_fis.efd_decimal(trunc(COALESCE(i.quantidade, 0), 2), 2) AS qtde_sai,
       telva_fis.efd_decimal(trunc(COALESCE(i.total_item + COALESCE(i.valor_frete, 0), 0), 2), 2) AS vl_sai, telva_fis.efd_decimal(trunc(COALESCE(i.base_calculo_icms, 0), 2), 2) AS vl_bc_icms,
       telva_fis.efd_decimal(trunc(COALESCE(i.aliquota_icms, 0), 2), 2) AS aliq_icms, telva_fis.efd_decimal(trunc(COALESCE(i.valor_icms, 0), 2), 2) AS vl_icms
  FROM telva_fis.v_nota_saida_icms i
 WHERE i.id_nota_fiscal = :id_nota_fiscal AND i.cod_sit NOT IN ('02', '03', '04', '05')
 ORDER BY i.numero_item
