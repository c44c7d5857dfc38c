/* The items of an exit utility bill that ask for it (a cancelled bill has none, nor has a bill
   the company received), numbered in item order, each with the classification of its product's
   material, else of its own. */
SELECT /*PRG# 8819*/ 'C510' reg,
       CAST(i.num_item AS varchar) num_item,
       i.codigo_produto cod_item,
       COALESCE(NULLIF(COALESCE(cp.codigo_classificacao, cm.codigo_classificacao), ''), ' ') cod_class,
       replace(telva_fis.efd_mascara(trunc(i.quantidade, 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       COALESCE(NULLIF(trim(i.unidade_medida), ''), telva_fis.efd_unidade_material(i.codigo_material), ' ') unid,
       replace(telva_fis.efd_mascara(round(i.total_item, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
       replace(telva_fis.efd_mascara(trunc(i.valor_desconto, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desc,
       lpad(trim(i.cst_icms), 3, '0') cst_icms,
       telva_fis.efd_mascara(trunc(CAST(i.cfop AS numeric)), 'FM0000', 9999.5) cfop,
       replace(telva_fis.efd_mascara(trunc(i.base_calculo_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(i.aliquota_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(trunc(i.valor_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(trunc(i.base_calculo_icms_st, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
       replace(telva_fis.efd_mascara(trunc(i.aliquota_icms_st, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_st,
       replace(telva_fis.efd_mascara(trunc(i.valor_icms_st, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
       '0' ind_rec,
       COALESCE(CAST(i.id_entidade AS varchar), ' ') cod_part,
       replace(telva_fis.efd_mascara(trunc(i.valor_pis, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(i.valor_cofins, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins,
       ' ' cod_cta,
       i.id_item_nota
  FROM (SELECT v.*, row_number() OVER (ORDER BY v.numero_item, v.id_item_nota) num_item
          FROM telva_fis.v_nota_saida_icms v
         WHERE v.id_nota_fiscal = :id_nota_fiscal
           AND v.geraregistroitem = 1
           AND v.cod_sit NOT IN ('02', '03')) i
  LEFT JOIN telva_ven.produto p ON p.codigo_produto = i.codigo_produto
  LEFT JOIN telva_fis.classificacao_item_nfe cp ON cp.codigo_material = p.codigo_material
  LEFT JOIN telva_fis.classificacao_item_nfe cm ON cm.codigo_material = i.codigo_material
 ORDER BY i.num_item
