-- D510 from VL_PIS to COD_CTA of the exit communication invoice's items v written as items, not
-- cancelled or denied, whose product is the principal one of its material, in item order.
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.valor_pis, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.valor_cofins, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins,
       ' ' cod_cta
  FROM telva_fis.v_nota_saida_icms v
  LEFT JOIN telva_ven.produto p ON p.codigo_produto = v.codigo_produto
  LEFT JOIN telva_fis.classificacao_item_nfe c ON c.codigo_material = COALESCE(p.codigo_material, v.codigo_material)
 WHERE v.id_nota_fiscal = :ID_NOTA_FISCAL
   AND v.geraregistroitem = 1
   AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
   AND COALESCE(p.principal, 1) = 1
 ORDER BY v.numero_item, v.id_item_nota
