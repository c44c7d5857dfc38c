/* The items of the period's invoices (situations 02 to 05 and quantities below a
   thousandth left out), each with the principal product of its material or with no product;
   numbered in the order written. An item is named and measured as 0200 and 0190 list it: its
   product, else "M" and its material; its unit, else its material's product's, else the
   material's. One query for the whole period, read beside the rest of the run, in C100's order
   (entries, then exits, each by key): the rows carry both, by which the run gives each C100
   line its items. The fields are formed by plain expressions in the inner query, which OFFSET 0
   keeps whole: the parallel workers form them below the merge of their sorted parts, and only
   the numbering, a window over that order, runs above it. The text is written out rather than
   called, since a function that the workers may not run keeps the whole query out of them. */
SELECT /*PRG# 8819*/ 'C170' reg,
       CAST(row_number() OVER (PARTITION BY f.tipo_documento, f.id_nota_fiscal ORDER BY f.numero_item, f.id_item_nota) AS varchar) num_item,
#include registro_c170_campos
       f.id_item_nota,
       f.id_nota_fiscal,
       f.tipo_documento
  FROM (SELECT COALESCE(NULLIF(trim(i.codigo_produto), ''), 'M' || CAST(i.codigo_material AS varchar)) cod_item,
              -- the letters without their accents, as telva.tira_acento gives them; a text of plain
              -- printable characters alone, the most, has nothing to translate
              COALESCE(NULLIF(btrim(CASE WHEN COALESCE(pr.descricao, m.nome, '') !~ '[^ -~]'
                                         THEN COALESCE(pr.descricao, m.nome, '')
                                         ELSE translate(translate(COALESCE(pr.descricao, m.nome, ''), E'\r\n\t', ''),
                                                        'ÁÀÂÃÄáàâãäÉÈÊËéèêëÍÌÎÏíìîïÓÒÔÕÖóòôõöÚÙÛÜúùûüÇçÑñ',
                                                        'AAAAAaaaaaEEEEeeeeIIIIiiiiOOOOOoooooUUUUuuuuCcNn') END), ''), ' ')
                descr_compl,
              telva_fis.efd_decimal(trunc(i.quantidade, 3), 5) qtd,
              COALESCE(NULLIF(trim(i.unidade_medida), ''), pu.unidade_medida, m.unidade_medida, ' ') unid,
              telva_fis.efd_decimal(trunc(i.total_item + CASE WHEN i.tipo_documento = 1 THEN COALESCE(i.valor_frete, 0) ELSE 0 END, 2), 2) vl_item,
              telva_fis.efd_decimal(trunc(COALESCE(i.valor_desconto, 0), 2), 2) vl_desc,
              '1' ind_mov,
              lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
              lpad(trim(i.cfop), 4, '0') cfop,
              lpad(trim(i.cfop), 4, '0') cod_nat,
              telva_fis.efd_decimal(trunc(COALESCE(i.base_calculo_icms, 0), 2), 2) vl_bc_icms,
              telva_fis.efd_decimal(trunc(COALESCE(i.aliquota_icms, 0), 2), 2) aliq_icms,
              telva_fis.efd_decimal(trunc(COALESCE(i.valor_icms, 0), 2), 2) vl_icms,
              telva_fis.efd_decimal(trunc(COALESCE(i.base_calculo_icms_st, 0), 2), 2) vl_bc_icms_st,
              telva_fis.efd_decimal(trunc(COALESCE(i.aliquota_icms_st, 0), 2), 2) aliq_st,
              telva_fis.efd_decimal(trunc(CASE WHEN COALESCE(i.base_calculo_icms_st, 0) = 0 THEN 0 ELSE COALESCE(i.valor_icms_st, 0) END, 2), 2) vl_icms_st,
              '0' ind_apur,
              CASE WHEN NULLIF(trim(i.cst_ipi), '') IS NULL THEN ' ' ELSE lpad(trim(i.cst_ipi), 2, '0') END cst_ipi,
              ' ' cod_enq,
              telva_fis.efd_decimal(trunc(COALESCE(i.base_calculo_ipi, 0), 2), 2) vl_bc_ipi,
              telva_fis.efd_decimal(trunc(COALESCE(i.aliquota_ipi, 0), 2), 2) aliq_ipi,
              telva_fis.efd_decimal(trunc(COALESCE(i.vlr_ipi_item, 0), 2), 2) vl_ipi,
              CASE WHEN NULLIF(trim(i.cst_pis), '') IS NULL THEN ' ' ELSE lpad(trim(i.cst_pis), 2, '0') END cst_pis,
              telva_fis.efd_decimal(trunc(COALESCE(i.base_calculo_pis, 0), 2), 2) vl_bc_pis,
              telva_fis.efd_decimal(trunc(COALESCE(i.aliquota_pis, 0), 4), 4) aliq_pis,
              ' ' quant_bc_pis,
              ' ' aliq_pis_quant,
              telva_fis.efd_decimal(CASE WHEN i.tipo_documento = 1 THEN trunc(COALESCE(i.valor_pis, 0), 2)
                                   ELSE round(COALESCE(i.valor_pis, 0), 2) END, 2) vl_pis,
              CASE WHEN NULLIF(trim(i.cst_cofins), '') IS NULL THEN ' ' ELSE lpad(trim(i.cst_cofins), 2, '0') END cst_cofins,
              telva_fis.efd_decimal(trunc(COALESCE(i.base_calculo_cofins, 0), 2), 2) vl_bc_cofins,
              telva_fis.efd_decimal(trunc(COALESCE(i.aliquota_cofins, 0), 4), 4) aliq_cofins,
              ' ' quant_bc_cofins,
              ' ' aliq_cofins_quant,
              telva_fis.efd_decimal(CASE WHEN i.tipo_documento = 1 THEN trunc(COALESCE(i.valor_cofins, 0), 2)
                                   ELSE round(COALESCE(i.valor_cofins, 0), 2) END, 2) vl_cofins,
              ' ' cod_cta,
              i.id_item_nota,
              i.id_nota_fiscal,
              i.tipo_documento,
              i.numero_item
         FROM telva_nfe.v_item_nota_fiscal i
         LEFT JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
         LEFT JOIN telva_ven.produto pr ON pr.codigo_material = i.codigo_material AND pr.principal = 1
         LEFT JOIN telva_ven.produto pu ON pu.codigo_produto = m.codigo_produto
        WHERE i.codigo_empresa = :codigo_empresa
          AND i.registro_efd = 'C100'
          AND ((i.tipo_documento = 0
                AND i.data_saida_entrada >= :data_inicial
                AND i.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day')
               OR (i.tipo_documento = 1
                   AND i.data_emissao >= :data_inicial
                   AND i.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
          AND i.geraregistroitem = 1
          AND i.cod_sit NOT IN ('02', '03', '04', '05')
          AND trunc(i.quantidade, 3) > 0
        ORDER BY i.tipo_documento, i.id_nota_fiscal, i.numero_item, i.id_item_nota
        OFFSET 0) f
 ORDER BY f.tipo_documento, f.id_nota_fiscal, f.numero_item, f.id_item_nota
