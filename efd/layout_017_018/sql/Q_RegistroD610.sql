/* The items of the invoices of a D600 group that are listed, summed by classification, item,
   unit, CST, CFOP and rate; the classification as D510 of the layout takes it, the item code as
   0200 of the layout lists it (from 014 by its material, so a product that is not its material's
   principal one is named as the material's item; before 014 by the product). The ERP keeps no
   ICMS of other states (VL_BC_ICMS_UF, VL_ICMS_UF). */
SELECT /*PRG# 8819*/ 'D610' reg, i.cod_class, i.cod_item,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.quantidade, 0)), 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       i.unid,
       replace(telva_fis.efd_mascara(sum(round(COALESCE(i.total_item, 0), 2)), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_desconto, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desc,
       i.cst_icms, i.cfop,
       replace(telva_fis.efd_mascara(trunc(i.aliquota, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       '0' vl_bc_icms_uf,
       '0' vl_icms_uf,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_reducao_base_calculo, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_red_bc,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_pis, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_cofins, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins,
       ' ' cod_cta
  FROM (SELECT COALESCE(NULLIF(c.codigo_classificacao, ''), ' ') cod_class,
               CASE WHEN CAST(:leiaute AS varchar) >= '014'
                    THEN telva_fis.efd_codigo_item(v.codigo_material, v.codigo_produto)
                    ELSE v.codigo_produto END cod_item,
               COALESCE(NULLIF(trim(v.unidade_medida), ''), telva_fis.efd_unidade_material(v.codigo_material), ' ') unid,
               lpad(COALESCE(trim(v.cst_icms), ''), 3, '0') cst_icms,
               lpad(trim(v.cfop), 4, '0') cfop,
               COALESCE(v.aliquota_icms, 0) aliquota,
               v.quantidade, v.total_item, v.valor_desconto, v.base_calculo_icms, v.valor_icms,
               v.valor_reducao_base_calculo, v.valor_pis, v.valor_cofins
          FROM telva_fis.efd010_018_contas_perfil_b(CAST(:codigo_empresa AS numeric), CAST(:leiaute AS varchar),
                                                    CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp)) v
          LEFT JOIN telva_ven.produto p ON p.codigo_produto = v.codigo_produto AND COALESCE(p.principal, 1) = 1
          LEFT JOIN telva_fis.classificacao_item_nfe c ON c.codigo_material = COALESCE(p.codigo_material, v.codigo_material)
         WHERE v.dia = CAST(:dia AS timestamp) AND v.cod_mod = CAST(:cod_mod AS varchar)
           AND v.cod_mun = COALESCE(NULLIF(trim(CAST(:cod_mun AS varchar)), ''), ' ')
           AND v.ser = COALESCE(NULLIF(trim(CAST(:ser AS varchar)), ''), ' ')
           AND v.valido
           AND v.geraregistroitem = 1) i
 GROUP BY i.cod_class, i.cod_item, i.unid, i.cst_icms, i.cfop, trunc(i.aliquota, 2)
 ORDER BY i.cod_item, i.cod_class, i.unid, i.cst_icms, i.cfop, trunc(i.aliquota, 2)
