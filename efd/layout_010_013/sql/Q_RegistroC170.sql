/* The items of a document that is not cancelled and that asks for them, each with its material's
   principal product (a material with products but no principal one gives no line; with two, two
   lines), numbered in the order they come after the items of no quantity are left out. Exits
   count the item's freight in its value; entries round PIS and COFINS. Layouts 010 and 011 move
   every item (IND_MOV 1) and name no account; layout 013 adds VL_ABAT_NT. One query for the
   whole period, read beside the rest of the run: the documents are those of Q_RegistroC100 (exits
   by issue date, entries by entry date), in its order, by key, and each row carries the key by
   which the run gives each C100 line its items. */
SELECT /*PRG# 8819*/ 'C170' reg,
       CAST(row_number() OVER (PARTITION BY i.id_nota_fiscal ORDER BY i.ordem, i.id_item_nota, i.codigo_produto_principal) AS varchar) num_item,
       i.cod_item,
       COALESCE(NULLIF(trim(telva.tira_acento(translate(i.descr_compl, chr(13) || chr(10) || chr(9), ''))), ''), ' ') descr_compl,
       replace(to_char(i.quantidade, 'FM9999999999999990.00000'), '.', ',') qtd,
       COALESCE(NULLIF(trim(i.unidade_medida), ''), ' ') unid,
       replace(to_char(trunc(i.vl_item, 2), 'FM9999999999999990.00'), '.', ',') vl_item,
       replace(to_char(trunc(i.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       CASE WHEN CAST(:leiaute AS varchar) IN ('010', '011') THEN '1' ELSE CAST(COALESCE(i.ind_mov, 1) AS varchar) END ind_mov,
       lpad(trim(i.cst_icms), 3, '0') cst_icms,
       lpad(trim(i.cfop), 4, '0') cfop,
       lpad(trim(i.cfop), 4, '0') cod_nat,
       replace(to_char(trunc(i.base_calculo_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(i.aliquota_icms, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(i.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(i.base_calculo_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(i.aliquota_icms_st, 2), 'FM9999999999999990.00'), '.', ',') aliq_st,
       replace(to_char(trunc(CASE WHEN COALESCE(i.base_calculo_icms_st, 0) = 0 THEN 0 ELSE i.valor_icms_st END, 2),
                       'FM9999999999999990.00'), '.', ',') vl_icms_st,
       '0' ind_apur,
       lpad(trim(i.cst_ipi), 2, '0') cst_ipi,
       ' ' cod_enq,
       replace(to_char(trunc(i.base_calculo_ipi, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_ipi,
       replace(to_char(trunc(i.aliquota_ipi, 2), 'FM9999999999999990.00'), '.', ',') aliq_ipi,
       replace(to_char(trunc(i.vlr_ipi_item, 2), 'FM9999999999999990.00'), '.', ',') vl_ipi,
       lpad(trim(i.cst_pis), 2, '0') cst_pis,
       replace(to_char(trunc(i.base_calculo_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_pis,
       replace(to_char(trunc(i.aliquota_pis, 4), 'FM9999999999999990.0000'), '.', ',') aliq_pis,
       ' ' quant_bc_pis,
       ' ' aliq_pis_quant,
       replace(to_char(trunc(i.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       lpad(trim(i.cst_cofins), 2, '0') cst_cofins,
       replace(to_char(trunc(i.base_calculo_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_cofins,
       replace(to_char(trunc(i.aliquota_cofins, 4), 'FM9999999999999990.0000'), '.', ',') aliq_cofins,
       ' ' quant_bc_cofins,
       ' ' aliq_cofins_quant,
       replace(to_char(trunc(i.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       CASE WHEN CAST(:leiaute AS varchar) IN ('010', '011') THEN ' ' ELSE COALESCE(NULLIF(i.cod_cta_item, ''), ' ') END cod_cta,
       '0,00' vl_abat_nt,
       i.quantidade,
       i.id_item_nota,
       i.id_nota_fiscal
  FROM (SELECT v.id_nota_fiscal, v.id_item_nota, 1 ordem, v.codigo_produto cod_item, p.codigo_produto codigo_produto_principal,
               COALESCE(p.descricao, m.nome) descr_compl, trunc(v.quantidade, 3) quantidade, v.unidade_medida,
               v.total_item + COALESCE(v.valor_frete, 0) vl_item, v.valor_desconto, v.ind_mov, v.cst_icms, v.cfop,
               v.base_calculo_icms, v.aliquota_icms, v.valor_icms, v.base_calculo_icms_st, v.aliquota_icms_st,
               v.valor_icms_st, v.cst_ipi, v.base_calculo_ipi, v.aliquota_ipi, v.vlr_ipi_item, v.cst_pis,
               v.base_calculo_pis, v.aliquota_pis, v.valor_pis, v.cst_cofins, v.base_calculo_cofins, v.aliquota_cofins,
               v.valor_cofins, v.cod_cta_item
          FROM telva_fis.v_nota_saida_icms v
          LEFT JOIN telva_mat.material m ON m.codigo_material = v.codigo_material
          LEFT JOIN telva_ven.produto p ON p.codigo_material = m.codigo_material
         WHERE v.codigo_empresa = :codigo_empresa
           AND v.data_emissao >= CAST(:data_inicial AS timestamp)
           AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = 'C100'
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND v.geraregistroitem = 1
           AND (p.codigo_produto IS NULL OR p.principal = 1)
        UNION ALL
        SELECT v.id_nota_fiscal, v.id_item_nota, 2, COALESCE(NULLIF(v.codigo_produto, ''), 'M' || v.codigo_material), p.codigo_produto,
               COALESCE(p.descricao, m.nome), trunc(v.quantidade, 3), v.unidade_medida,
               v.total_item, v.valor_desconto, v.ind_mov, v.cst_icms, v.cfop,
               v.base_calculo_icms, v.aliquota_icms, v.valor_icms, v.base_calculo_icms_st, v.aliquota_icms_st,
               v.valor_icms_st, v.cst_ipi, v.base_calculo_ipi, v.aliquota_ipi, v.vlr_ipi_item, v.cst_pis,
               COALESCE(v.base_calculo_pis, 0), v.aliquota_pis, round(COALESCE(v.valor_pis, 0), 2), v.cst_cofins,
               COALESCE(v.base_calculo_cofins, 0), v.aliquota_cofins, round(COALESCE(v.valor_cofins, 0), 2), v.cod_cta_item
          FROM telva_fis.v_nota_entrada_icms v
          LEFT JOIN telva_mat.material m ON m.codigo_material = v.codigo_material
          LEFT JOIN telva_ven.produto p ON p.codigo_material = m.codigo_material
         WHERE v.codigo_empresa = :codigo_empresa
           AND v.data_saida_entrada >= CAST(:data_inicial AS timestamp)
           AND v.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = 'C100'
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND v.geraregistroitem = 1
           AND (p.codigo_produto IS NULL OR p.principal = 1)) i
 WHERE i.quantidade > 0
 ORDER BY i.id_nota_fiscal, i.ordem, i.id_item_nota, i.codigo_produto_principal
