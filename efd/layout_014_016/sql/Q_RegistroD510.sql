/* The items of an exit communication document (entries have none) that are written as items,
   not cancelled or denied; an item whose product is not the principal one is left out. */
SELECT /*PRG# 8819*/ 'D510' reg,
       row_number() OVER (ORDER BY v.numero_item, v.id_item_nota) num_item,
       v.codigo_produto cod_item,
       COALESCE(NULLIF(c.codigo_classificacao, ''), ' ') cod_class,
       replace(to_char(trunc(COALESCE(v.quantidade, 0), 3), 'FM9999999999999990.000'), '.', ',') qtd,
       COALESCE(NULLIF(trim(v.unidade_medida), ''), ' ') unid,
       replace(to_char(round(COALESCE(v.total_item, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_item,
       replace(to_char(trunc(COALESCE(v.valor_desconto, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       lpad(COALESCE(trim(CAST(v.cst_icms AS varchar)), ''), 3, '0') cst_icms,
       substr(regexp_replace(CAST(v.cfop AS varchar), '[^0-9]', '', 'g'), 1, 4) cfop,
       replace(to_char(trunc(COALESCE(v.base_calculo_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       COALESCE(replace(to_char(trunc(v.aliquota_icms, 2), 'FM9999999999999990.00'), '.', ','), ' ') aliq_icms,
       replace(to_char(trunc(COALESCE(v.valor_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(COALESCE(v.base_calculo_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(COALESCE(v.valor_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       0 ind_rec,
       v.id_entidade cod_part,
       replace(to_char(trunc(COALESCE(v.valor_pis, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(COALESCE(v.valor_cofins, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       ' ' cod_cta
  FROM telva_fis.v_nota_saida_icms v
  LEFT JOIN telva_ven.produto p ON p.codigo_produto = v.codigo_produto
  LEFT JOIN telva_fis.classificacao_item_nfe c ON c.codigo_material = COALESCE(p.codigo_material, v.codigo_material)
 WHERE v.id_nota_fiscal = :ID_NOTA_FISCAL
   AND v.geraregistroitem = 1
   AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
   AND COALESCE(p.principal, 1) = 1
 ORDER BY v.numero_item, v.id_item_nota
