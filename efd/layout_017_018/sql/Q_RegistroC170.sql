/* The items of the period's C100 invoices to be listed (situations 02 to 05 and quantities below a
   thousandth left out), each with the principal product of its material or with no product at
   all (a material whose products have no principal one is left out); numbered in item order.
   One query for the whole period, read beside the rest of the run: the invoices are those of
   Q_NotasC100, in its order (document number, key), and the rows carry both keys, by which the
   run gives each C100 line its items. One pass over the month's items joined to their invoices,
   sorted once. The fields are formed by plain expressions (efd_decimal, efd_descricao_item) in
   the inner query, which OFFSET 0 keeps whole: the parallel workers form them below the merge of
   their sorted parts, and only the numbering, a window over that order, runs above it. */
SELECT /*PRG# 8819*/ 'C170' reg,
       CAST(row_number() OVER (PARTITION BY f.documento, f.id_nota_fiscal ORDER BY f.numero_item, f.id_item_nota) AS varchar) num_item,
#include registro_c170_campos
       f.vl_abat_nt,
       f.id_item_nota,
       f.id_nota_fiscal,
       f.documento,
       f.numero_item
  FROM (SELECT CASE WHEN i.tipo_documento = 1 AND NULLIF(trim(i.codigo_produto), '') IS NOT NULL THEN i.codigo_produto
                   ELSE COALESCE(pr.codigo_produto, 'M' || CAST(i.codigo_material AS varchar)) END cod_item,
              COALESCE(telva_fis.efd_descricao_item(COALESCE(pr.descricao, m.nome, i.descricao, '')), ' ') descr_compl,
              telva_fis.efd_decimal(trunc(i.quantidade, 3), 5) qtd,
              COALESCE(NULLIF(trim(i.unidade_medida), ''), telva_fis.efd_unidade_material(i.codigo_material), '') unid,
              telva_fis.efd_decimal(trunc(i.total_item + CASE WHEN i.tipo_documento = 1 THEN COALESCE(i.valor_frete, 0) ELSE 0 END, 2), 2) vl_item,
              telva_fis.efd_decimal(COALESCE(i.valor_desconto, 0), 2) vl_desc,
              CAST(COALESCE(i.ind_mov, 1) AS varchar) ind_mov,
              lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
              substr(i.cfop, 1, 4) cfop,
              substr(i.cfop, 1, 4) cod_nat,
              telva_fis.efd_decimal(COALESCE(i.base_calculo_icms, 0), 2) vl_bc_icms,
              telva_fis.efd_decimal(COALESCE(i.aliquota_icms, 0), 2) aliq_icms,
              telva_fis.efd_decimal(COALESCE(i.valor_icms, 0), 2) vl_icms,
              telva_fis.efd_decimal(COALESCE(i.base_calculo_icms_st, 0), 2) vl_bc_icms_st,
              telva_fis.efd_decimal(COALESCE(i.aliquota_icms_st, 0), 2) aliq_st,
              telva_fis.efd_decimal(CASE WHEN COALESCE(i.base_calculo_icms_st, 0) <> 0 THEN COALESCE(i.valor_icms_st, 0) ELSE 0 END, 2) vl_icms_st,
              '0' ind_apur,
              CASE WHEN NULLIF(trim(i.cst_ipi), '') IS NULL THEN ' ' ELSE lpad(trim(i.cst_ipi), 2, '0') END cst_ipi,
              ' ' cod_enq,
              telva_fis.efd_decimal(COALESCE(i.base_calculo_ipi, 0), 2) vl_bc_ipi,
              telva_fis.efd_decimal(COALESCE(i.aliquota_ipi, 0), 2) aliq_ipi,
              telva_fis.efd_decimal(COALESCE(i.vlr_ipi_item, 0), 2) vl_ipi,
              CASE WHEN NULLIF(trim(i.cst_pis), '') IS NULL THEN ' ' ELSE lpad(trim(i.cst_pis), 2, '0') END cst_pis,
              telva_fis.efd_decimal(COALESCE(i.base_calculo_pis, 0), 2) vl_bc_pis,
              telva_fis.efd_decimal(round(COALESCE(i.aliquota_pis, 0), 4), 4) aliq_pis,
              ' ' quant_bc_pis,
              ' ' aliq_pis_quant,
              telva_fis.efd_decimal(COALESCE(i.valor_pis, 0), 2) vl_pis,
              CASE WHEN NULLIF(trim(i.cst_cofins), '') IS NULL THEN ' ' ELSE lpad(trim(i.cst_cofins), 2, '0') END cst_cofins,
              telva_fis.efd_decimal(COALESCE(i.base_calculo_cofins, 0), 2) vl_bc_cofins,
              telva_fis.efd_decimal(round(COALESCE(i.aliquota_cofins, 0), 4), 4) aliq_cofins,
              ' ' quant_bc_cofins,
              ' ' aliq_cofins_quant,
              telva_fis.efd_decimal(COALESCE(i.valor_cofins, 0), 2) vl_cofins,
              COALESCE(NULLIF(i.cod_cta_item, ''), ' ') cod_cta,
              '0,00' vl_abat_nt,
              i.id_item_nota,
              i.id_nota_fiscal,
              i.documento,
              i.numero_item
         FROM telva_nfe.v_item_nota_fiscal i
         LEFT JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
         LEFT JOIN telva_ven.produto pr ON pr.codigo_material = i.codigo_material AND pr.principal = 1
         -- whether the material has products at all, as a join: a subplan in the filter would keep
         -- the product join, and every field formed after it, out of the parallel workers
         LEFT JOIN (SELECT DISTINCT o.codigo_material FROM telva_ven.produto o) op ON op.codigo_material = i.codigo_material
        WHERE i.id_nota_fiscal IN (
               SELECT n.id_nota_fiscal
                 FROM telva_nfe.nota_fiscal n
#include notas_c100_do_periodo
                )
          AND i.geraregistroitem = 1
          AND i.cod_sit NOT IN ('02', '03', '04', '05')
          AND trunc(i.quantidade, 3) > 0
          AND (pr.codigo_produto IS NOT NULL OR op.codigo_material IS NULL)
        ORDER BY i.documento, i.id_nota_fiscal, i.numero_item, i.id_item_nota
        OFFSET 0) f
 ORDER BY f.documento, f.id_nota_fiscal, f.numero_item, f.id_item_nota
