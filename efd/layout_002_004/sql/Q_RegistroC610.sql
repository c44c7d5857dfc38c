/* The items of the invoices of a C600 group that the settlement counts and that are listed, summed
   by classification, item, unit, CST, CFOP and rate; classification, item code and item total as
   C510 of the layout takes them. */
SELECT /*PRG# 8819*/ 'C610' reg, i.cod_class, i.cod_item,
#include itens_consolidados_002_004
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.base_calculo_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_icms_st, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_pis, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_cofins, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins,
       ' ' cod_cta
  FROM (SELECT COALESCE(CASE WHEN CAST(:leiaute AS varchar) >= '004' THEN cp.codigo_classificacao END,
                        cm.codigo_classificacao, ' ') cod_class,
               telva_fis.efd002_004_cod_item(CAST(:leiaute AS varchar), 1, v.codigo_produto, v.codigo_material,
                                             v.id_item_nota) cod_item,
               COALESCE(NULLIF(trim(v.unidade_medida), ''), telva_fis.efd_unidade_material(v.codigo_material), ' ') unid,
               lpad(COALESCE(trim(v.cst_icms), ''), 3, '0') cst_icms,
               lpad(trim(v.cfop), 4, '0') cfop,
               COALESCE(v.aliquota_icms, 0) aliquota,
               v.quantidade, v.total_item, v.valor_desconto, v.base_calculo_icms, v.valor_icms, v.base_calculo_icms_st,
               v.valor_icms_st, v.valor_pis, v.valor_cofins
          FROM telva_fis.efd002_004_contas_perfil_b(CAST(:leiaute AS varchar), 'C500', CAST(:data_inicial AS timestamp),
                                                    CAST(:data_final AS timestamp)) v
          LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = v.codigo_produto
          LEFT JOIN telva_fis.classificacao_item_nfe cp ON cp.codigo_material = pr.codigo_material
          LEFT JOIN telva_fis.classificacao_item_nfe cm ON cm.codigo_material = v.codigo_material
#include consolidacao_002_004_grupo
           AND v.geraregistroitem = 1) i
 GROUP BY i.cod_class, i.cod_item, i.unid, i.cst_icms, i.cfop, trunc(i.aliquota, 2)
 ORDER BY i.cod_item, i.cod_class, i.unid, i.cst_icms, i.cfop, trunc(i.aliquota, 2)
