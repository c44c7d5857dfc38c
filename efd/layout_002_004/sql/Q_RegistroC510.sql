/* The items of the utility invoice that are listed, numbered within the invoice, each coded as
   0200 lists it. Before layout 004 the classification is the item's own material's; layout 002
   truncates the item total where the later layouts round it. */
SELECT /*PRG# 8819*/ 'C510' reg,
       CAST(row_number() OVER (ORDER BY i.numero_item, i.id_item_nota) AS varchar) num_item,
       telva_fis.efd002_004_cod_item(CAST(:leiaute AS varchar), i.tipo_documento, i.codigo_produto, i.codigo_material,
                                     i.id_item_nota) cod_item,
       COALESCE(CASE WHEN CAST(:leiaute AS varchar) >= '004' THEN cp.codigo_classificacao END, cm.codigo_classificacao, ' ') cod_class,
       replace(to_char(trunc(i.quantidade, 3), 'FM9999999999999990.000'), '.', ',') qtd,
       trim(i.unidade_medida) unid,
       replace(to_char(CASE WHEN CAST(:leiaute AS varchar) = '002' THEN trunc(i.total_item, 2) ELSE round(i.total_item, 2) END,
                       'FM9999999999999990.00'), '.', ',') vl_item,
       replace(to_char(trunc(COALESCE(i.valor_desconto, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(i.cfop), 4, '0') cfop,
       replace(to_char(trunc(COALESCE(i.base_calculo_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(COALESCE(i.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(COALESCE(i.valor_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(COALESCE(i.base_calculo_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(COALESCE(i.aliquota_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_st,
       replace(to_char(trunc(COALESCE(i.valor_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       '0' ind_rec,
       COALESCE(CAST(i.id_entidade AS varchar), ' ') cod_part,
       replace(to_char(trunc(COALESCE(i.valor_pis, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(COALESCE(i.valor_cofins, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       ' ' cod_cta
  FROM telva_nfe.v_item_nota_fiscal i
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = i.codigo_produto
  LEFT JOIN telva_fis.classificacao_item_nfe cp ON cp.codigo_material = pr.codigo_material
  LEFT JOIN telva_fis.classificacao_item_nfe cm ON cm.codigo_material = i.codigo_material
 WHERE i.id_nota_fiscal = :id_nota_fiscal
   AND i.geraregistroitem = 1
 ORDER BY i.numero_item, i.id_item_nota
