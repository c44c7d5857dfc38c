/* The items of the bills of a C600 group that ask for it, cancelled bills left out, summed by
   classification, item, unit, CST, CFOP and rate; the classification as C510 takes it. */
SELECT /*PRG# 8819*/ 'C610' reg,
       COALESCE(NULLIF(COALESCE(cp.codigo_classificacao, cm.codigo_classificacao), ''), ' ') cod_class,
       v.codigo_produto cod_item,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.quantidade, 0)), 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       COALESCE(NULLIF(trim(v.unidade_medida), ''), telva_fis.efd_unidade_material(v.codigo_material), ' ') unid,
       replace(telva_fis.efd_mascara(sum(round(COALESCE(v.total_item, 0), 2)), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_desconto, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desc,
       lpad(trim(v.cst_icms), 3, '0') cst_icms,
       telva_fis.efd_mascara(trunc(CAST(v.cfop AS numeric)), 'FM0000', 9999.5) cfop,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.base_calculo_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_pis, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_cofins, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins,
       ' ' cod_cta
  FROM telva_fis.efd_itens_grupo_c600(CAST(:codigo_empresa AS numeric), CAST(:leiaute AS varchar),
                                     CAST(:dia AS timestamp), CAST(:cod_mod AS varchar), CAST(:cod_mun AS varchar),
                                     CAST(:ser AS varchar)) v
  LEFT JOIN telva_ven.produto p ON p.codigo_produto = v.codigo_produto
  LEFT JOIN telva_fis.classificacao_item_nfe cp ON cp.codigo_material = p.codigo_material
  LEFT JOIN telva_fis.classificacao_item_nfe cm ON cm.codigo_material = v.codigo_material
 WHERE v.cod_sit NOT IN ('02', '03')
   AND v.geraregistroitem = 1
 GROUP BY COALESCE(NULLIF(COALESCE(cp.codigo_classificacao, cm.codigo_classificacao), ''), ' '), v.codigo_produto,
          COALESCE(NULLIF(trim(v.unidade_medida), ''), telva_fis.efd_unidade_material(v.codigo_material), ' '), v.cst_icms, v.cfop, v.aliquota_icms
 ORDER BY 3, 2, 5, 9, 10
