-- C510 from VL_BC_ICMS to COD_CTA of the utility invoice's listed items i (telva_nfe.v_item_nota_fiscal),
-- in item order, with the classifications cp (of the product's material) and cm (of the item's own).
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.base_calculo_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.valor_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.base_calculo_icms_st, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.aliquota_icms_st, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_st,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.valor_icms_st, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
#include registro_x510_rec_a_conta
  FROM telva_nfe.v_item_nota_fiscal i
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = i.codigo_produto
  LEFT JOIN telva_fis.classificacao_item_nfe cp ON cp.codigo_material = pr.codigo_material
  LEFT JOIN telva_fis.classificacao_item_nfe cm ON cm.codigo_material = i.codigo_material
 WHERE i.id_nota_fiscal = :id_nota_fiscal
   AND i.geraregistroitem = 1
