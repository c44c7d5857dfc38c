/* The items of a document that is not cancelled and that asks for them, each with its material's
   principal product (a material with products but no principal one gives no line; with two, two
   lines), numbered in the order they come after the items of no quantity are left out. Exits
   count the item's freight in its value; entries round PIS and COFINS. Layouts 010 and 011 move
   every item (IND_MOV 1) and name no account; layout 013 adds VL_ABAT_NT. One query for the
   whole period, read beside the rest of the run: the documents are those of Q_RegistroC100 (exits
   by issue date, entries by entry date), in its order, by key, and each row carries the key by
   which the run gives each C100 line its items. One pass over the month's items joined to their
   documents, sorted once. The fields are formed by plain expressions (efd_decimal, translate for
   tira_acento, which is not marked safe in parallel and would keep the whole query out of the
   workers) in the inner query, which OFFSET 0 keeps whole: the parallel workers form them below
   the merge of their sorted parts, and only the numbering, a window over that order, runs above
   it. */
SELECT /*PRG# 8819*/ 'C170' reg,
       CAST(row_number() OVER (PARTITION BY f.id_nota_fiscal ORDER BY f.ordem, f.id_item_nota, f.codigo_produto_principal) AS varchar) num_item,
#include registro_c170_campos
       f.vl_abat_nt,
       f.quantidade,
       f.id_item_nota,
       f.id_nota_fiscal
  FROM (SELECT COALESCE(NULLIF(i.codigo_produto, ''), 'M' || i.codigo_material) cod_item,
               COALESCE(NULLIF(trim(translate(translate(COALESCE(p.descricao, m.nome), chr(13) || chr(10) || chr(9), ''),
                                              'ÁÀÂÃÄáàâãäÉÈÊËéèêëÍÌÎÏíìîïÓÒÔÕÖóòôõöÚÙÛÜúùûüÇçÑñ',
                                              'AAAAAaaaaaEEEEeeeeIIIIiiiiOOOOOoooooUUUUuuuuCcNn')), ''), ' ') descr_compl,
               telva_fis.efd_decimal(i.quantidade, 5) qtd,
               COALESCE(NULLIF(trim(i.unidade_medida), ''), telva_fis.efd_unidade_material(i.codigo_material), ' ') unid,
               telva_fis.efd_decimal(trunc(i.vl_item, 2), 2) vl_item,
               telva_fis.efd_decimal(trunc(i.valor_desconto, 2), 2) vl_desc,
               CASE WHEN CAST(:leiaute AS varchar) IN ('010', '011') THEN '1' ELSE CAST(COALESCE(i.ind_mov, 1) AS varchar) END ind_mov,
               lpad(trim(i.cst_icms), 3, '0') cst_icms,
               lpad(trim(i.cfop), 4, '0') cfop,
               lpad(trim(i.cfop), 4, '0') cod_nat,
               telva_fis.efd_decimal(trunc(i.base_calculo_icms, 2), 2) vl_bc_icms,
               telva_fis.efd_decimal(trunc(i.aliquota_icms, 2), 2) aliq_icms,
               telva_fis.efd_decimal(trunc(i.valor_icms, 2), 2) vl_icms,
               telva_fis.efd_decimal(trunc(i.base_calculo_icms_st, 2), 2) vl_bc_icms_st,
               telva_fis.efd_decimal(trunc(i.aliquota_icms_st, 2), 2) aliq_st,
               telva_fis.efd_decimal(trunc(CASE WHEN COALESCE(i.base_calculo_icms_st, 0) = 0 THEN 0 ELSE i.valor_icms_st END, 2), 2) vl_icms_st,
               '0' ind_apur,
               lpad(trim(i.cst_ipi), 2, '0') cst_ipi,
               ' ' cod_enq,
               telva_fis.efd_decimal(trunc(i.base_calculo_ipi, 2), 2) vl_bc_ipi,
               telva_fis.efd_decimal(trunc(i.aliquota_ipi, 2), 2) aliq_ipi,
               telva_fis.efd_decimal(trunc(i.valor_ipi, 2), 2) vl_ipi,
               lpad(trim(i.cst_pis), 2, '0') cst_pis,
               telva_fis.efd_decimal(trunc(i.base_calculo_pis, 2), 2) vl_bc_pis,
               telva_fis.efd_decimal(trunc(i.aliquota_pis, 4), 4) aliq_pis,
               ' ' quant_bc_pis,
               ' ' aliq_pis_quant,
               telva_fis.efd_decimal(trunc(i.valor_pis, 2), 2) vl_pis,
               lpad(trim(i.cst_cofins), 2, '0') cst_cofins,
               telva_fis.efd_decimal(trunc(i.base_calculo_cofins, 2), 2) vl_bc_cofins,
               telva_fis.efd_decimal(trunc(i.aliquota_cofins, 4), 4) aliq_cofins,
               ' ' quant_bc_cofins,
               ' ' aliq_cofins_quant,
               telva_fis.efd_decimal(trunc(i.valor_cofins, 2), 2) vl_cofins,
               CASE WHEN CAST(:leiaute AS varchar) IN ('010', '011') THEN ' ' ELSE COALESCE(NULLIF(i.cod_cta_item, ''), ' ') END cod_cta,
               '0,00' vl_abat_nt,
               i.quantidade,
               i.id_item_nota,
               i.id_nota_fiscal,
               i.ordem,
               p.codigo_produto codigo_produto_principal
          -- The items with what differs between exits (1) and entries (2): the item code, the
          -- freight in the value, PIS and COFINS rounded.
          FROM (SELECT t.id_nota_fiscal, t.id_item_nota, n.tipo_documento, CASE WHEN n.tipo_documento = 1 THEN 1 ELSE 2 END ordem,
                       t.codigo_material, t.codigo_produto, trunc(t.quantidade, 3) quantidade, t.unidade_medida,
                       CASE WHEN n.tipo_documento = 1 THEN t.total_item + COALESCE(t.valor_frete, 0) ELSE t.total_item END vl_item,
                       t.valor_desconto, t.ind_mov, t.cst_icms, t.cfop, t.base_calculo_icms, t.aliquota_icms, t.valor_icms,
                       t.base_calculo_icms_st, t.aliquota_icms_st, t.valor_icms_st, t.cst_ipi, t.base_calculo_ipi,
                       t.aliquota_ipi, t.valor_ipi, t.cst_pis,
                       CASE WHEN n.tipo_documento = 1 THEN t.base_calculo_pis ELSE COALESCE(t.base_calculo_pis, 0) END base_calculo_pis,
                       t.aliquota_pis,
                       CASE WHEN n.tipo_documento = 1 THEN t.valor_pis ELSE round(COALESCE(t.valor_pis, 0), 2) END valor_pis,
                       t.cst_cofins,
                       CASE WHEN n.tipo_documento = 1 THEN t.base_calculo_cofins ELSE COALESCE(t.base_calculo_cofins, 0) END base_calculo_cofins,
                       t.aliquota_cofins,
                       CASE WHEN n.tipo_documento = 1 THEN t.valor_cofins ELSE round(COALESCE(t.valor_cofins, 0), 2) END valor_cofins,
                       t.cod_cta_item
                  FROM telva_nfe.item_nota t
                  JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = t.id_nota_fiscal
                 WHERE n.codigo_empresa = :codigo_empresa
                   -- of a company that is registered, as the item views join it
                   AND EXISTS (SELECT 1 FROM telva_fis.empresa e WHERE e.codigo_empresa = :codigo_empresa)
                   AND n.situacao <> 'D'
                   AND ((n.tipo_documento = 1
                         AND n.data_emissao >= CAST(:data_inicial AS timestamp)
                         AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day')
                        OR (n.tipo_documento = 0
                            AND n.data_saida_entrada >= CAST(:data_inicial AS timestamp)
                            AND n.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
                   AND n.registro_efd = 'C100'
                   -- the situation as the item views give it
                   AND COALESCE(NULLIF(n.cod_sit, ''),
                                CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                                     ELSE CASE WHEN n.nota_complemento = 1 THEN '06' ELSE '00' END END)
                       NOT IN ('02', '03', '04', '05')
                   AND t.geraregistroitem = 1
                   AND trunc(t.quantidade, 3) > 0) i
          LEFT JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
          LEFT JOIN telva_ven.produto p ON p.codigo_material = m.codigo_material
         WHERE p.codigo_produto IS NULL OR p.principal = 1
         ORDER BY i.id_nota_fiscal, i.ordem, i.id_item_nota, p.codigo_produto
        OFFSET 0) f
 ORDER BY f.id_nota_fiscal, f.ordem, f.id_item_nota, f.codigo_produto_principal
