/* The items of an issued service document, neither cancelled nor denied, that generate an item
   line, with the classification of their material (through the product's main row). */
SELECT /*PRG# 8819*/ 'D510' reg,
       row_number() OVER (ORDER BY v.numero_item, v.id_item_nota) num_item,
       v.codigo_produto cod_item,
       c.codigo_classificacao cod_class,
       replace(telva_fis.efd_mascara(trunc(v.quantidade, 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       COALESCE(NULLIF(trim(v.unidade_medida), ''), telva_fis.efd_unidade_material(v.codigo_material), '') unid,
       replace(telva_fis.efd_mascara(round(v.total_item, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.valor_desconto, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desc,
       telva_fis.efd_mascara(CAST(NULLIF(trim(v.cst_icms), '') AS integer), 'FM000', 999.5) cst_icms,
       telva_fis.efd_mascara(trunc(CAST(NULLIF(trim(v.cfop), '') AS numeric)), 'FM0000', 9999.5) cfop,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.base_calculo_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(v.aliquota_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.valor_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.base_calculo_icms_st, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.valor_icms_st, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
       '0' ind_rec,
       CAST(v.id_entidade AS varchar) cod_part,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.valor_pis, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.valor_cofins, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins,
       ' ' cod_cta,
       v.id_item_nota
  FROM telva_fis.v_nota_saida_icms v
  LEFT JOIN telva_ven.produto p ON p.codigo_produto = v.codigo_produto AND COALESCE(p.principal, 1) = 1
  -- This database keeps the classification by material.
  LEFT JOIN telva_fis.classificacao_item_nfe c ON c.codigo_material = p.codigo_material
 WHERE v.id_nota_fiscal = :id_nota_fiscal
   AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G') AND v.geraregistroitem = 1
 ORDER BY v.numero_item, v.id_item_nota
