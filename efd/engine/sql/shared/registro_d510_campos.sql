-- D510 from VL_DESC to COD_CTA of the communication invoice's listed items i (telva_fis.v_nota_saida_icms)
-- not cancelled or denied, in item order, classified (cp) by the material of the principal product.
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.valor_desconto, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desc,
       lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(i.cfop), 4, '0') cfop,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.base_calculo_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.valor_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.base_calculo_icms_st, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.valor_icms_st, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
#include registro_x510_rec_a_conta
  FROM telva_fis.v_nota_saida_icms i
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = i.codigo_produto AND pr.principal = 1
  LEFT JOIN telva_fis.classificacao_item_nfe cp ON cp.codigo_material = pr.codigo_material
 WHERE i.id_nota_fiscal = :id_nota_fiscal
   AND COALESCE(i.situacao_nfe, 'A') NOT IN ('C', 'G')
   AND i.geraregistroitem = 1
 ORDER BY i.numero_item, i.id_item_nota
