/* The items of the invoices to be listed (situations 02 to 05 and quantities below a thousandth
   left out), each with the principal product of its material or with no product at all (a
   material whose products have no principal one is left out); numbered in item order; the item
   code as 0200 lists it (telva_fis.efd002_004_cod_item). PIS and COFINS bases and rates are left
   empty where the item has none; the rates have four places in layout 004 and two before it. One
   query for the whole period, read beside the rest of the run: the invoices of Q_RegistroC100
   whose items the node's gate lets in (the paper models and the NF-e of third parties), in its
   order (document number, key), and the rows carry both keys. The fields are formed in the
   inner query, which OFFSET 0 keeps whole, so that the parallel workers form them below the merge
   of their sorted parts; only the numbering, a window over that order, runs above it. */
SELECT /*PRG# 8819*/ 'C170' reg,
       CAST(row_number() OVER (PARTITION BY f.documento, f.id_nota_fiscal ORDER BY f.numero_item, f.id_item_nota) AS varchar) num_item,
#include registro_c170_campos
       f.id_item_nota,
       f.id_nota_fiscal,
       f.documento
  FROM (SELECT telva_fis.efd002_004_cod_item(CAST(:leiaute AS varchar), i.tipo_documento, i.codigo_produto,
                                                  i.codigo_material, i.id_item_nota, i.origem) cod_item,
              telva_fis.efd_descricao_item(COALESCE(pr.descricao, m.nome, i.descricao, '')) descr_compl,
              telva_fis.efd_decimal(trunc(i.quantidade, 3), 5) qtd,
              COALESCE(NULLIF(trim(i.unidade_medida), ''), telva_fis.efd_unidade_material(i.codigo_material), '') unid,
              telva_fis.efd_decimal(trunc(i.total_item + CASE WHEN i.tipo_documento = 1 THEN COALESCE(i.valor_frete, 0) ELSE 0 END, 2), 2) vl_item,
              telva_fis.efd_decimal(COALESCE(i.valor_desconto, 0), 2) vl_desc,
              CAST(COALESCE(i.ind_mov, 1) AS varchar) ind_mov,
              lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
              substr(i.cfop, 1, 4) cfop,
              -- Only a registered nature, which 0400 can list with its description.
              CASE WHEN nat.cfop IS NOT NULL THEN substr(i.cfop, 1, 4) END cod_nat,
              telva_fis.efd_decimal(COALESCE(i.base_calculo_icms, 0), 2) vl_bc_icms,
              telva_fis.efd_decimal(COALESCE(i.aliquota_icms, 0), 2) aliq_icms,
              telva_fis.efd_decimal(COALESCE(i.valor_icms, 0), 2) vl_icms,
              telva_fis.efd_decimal(COALESCE(i.base_calculo_icms_st, 0), 2) vl_bc_icms_st,
              telva_fis.efd_decimal(COALESCE(i.aliquota_icms_st, 0), 2) aliq_st,
              telva_fis.efd_decimal(CASE WHEN COALESCE(i.base_calculo_icms_st, 0) <> 0 THEN COALESCE(i.valor_icms_st, 0) ELSE 0 END, 2) vl_icms_st,
              '0' ind_apur,
              CASE WHEN NULLIF(trim(i.cst_ipi), '') IS NULL THEN NULL ELSE lpad(trim(i.cst_ipi), 2, '0') END cst_ipi,
              CAST(NULL AS varchar) cod_enq,
              telva_fis.efd_decimal(COALESCE(i.base_calculo_ipi, 0), 2) vl_bc_ipi,
              telva_fis.efd_decimal(COALESCE(i.aliquota_ipi, 0), 2) aliq_ipi,
              telva_fis.efd_decimal(COALESCE(i.vlr_ipi_item, 0), 2) vl_ipi,
              CASE WHEN NULLIF(trim(i.cst_pis), '') IS NULL THEN NULL ELSE lpad(trim(i.cst_pis), 2, '0') END cst_pis,
              CASE WHEN COALESCE(i.base_calculo_pis, 0) <> 0
                   THEN telva_fis.efd_decimal(i.base_calculo_pis, 2) END vl_bc_pis,
              CASE WHEN COALESCE(i.aliquota_pis, 0) = 0 THEN NULL
                   WHEN CAST(:leiaute AS varchar) = '004'
                   THEN telva_fis.efd_decimal(round(i.aliquota_pis, 4), 4)
                   ELSE telva_fis.efd_decimal(round(i.aliquota_pis, 2), 2) END aliq_pis,
              CAST(NULL AS varchar) quant_bc_pis,
              CAST(NULL AS varchar) aliq_pis_quant,
              telva_fis.efd_decimal(COALESCE(i.valor_pis, 0), 2) vl_pis,
              CASE WHEN NULLIF(trim(i.cst_cofins), '') IS NULL THEN NULL ELSE lpad(trim(i.cst_cofins), 2, '0') END cst_cofins,
              CASE WHEN COALESCE(i.base_calculo_cofins, 0) <> 0
                   THEN telva_fis.efd_decimal(i.base_calculo_cofins, 2) END vl_bc_cofins,
              CASE WHEN COALESCE(i.aliquota_cofins, 0) = 0 THEN NULL
                   WHEN CAST(:leiaute AS varchar) = '004'
                   THEN telva_fis.efd_decimal(round(i.aliquota_cofins, 4), 4)
                   ELSE telva_fis.efd_decimal(round(i.aliquota_cofins, 2), 2) END aliq_cofins,
              CAST(NULL AS varchar) quant_bc_cofins,
              CAST(NULL AS varchar) aliq_cofins_quant,
              telva_fis.efd_decimal(COALESCE(i.valor_cofins, 0), 2) vl_cofins,
              NULLIF(i.cod_cta_item, '') cod_cta,
              i.id_item_nota,
              i.id_nota_fiscal,
              i.documento,
              i.numero_item
         FROM telva_nfe.v_item_nota_fiscal i
         LEFT JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
         LEFT JOIN telva_ven.produto pr ON pr.codigo_material = i.codigo_material AND pr.principal = 1
         -- The registered natures and the materials with products, as joins: a subplan would keep
         -- the fields formed beside it out of the parallel workers.
         LEFT JOIN (SELECT DISTINCT n.cfop FROM telva_mat.natureza_operacao n) nat ON nat.cfop = i.cfop
         LEFT JOIN (SELECT DISTINCT o.codigo_material FROM telva_ven.produto o) op ON op.codigo_material = i.codigo_material
        WHERE i.id_nota_fiscal IN (SELECT n.id_nota_fiscal
                                    FROM telva_nfe.nota_fiscal n
#include notas_c100_002_004_periodo
                                     AND (trim(n.modelo) IN ('01', '1B', '04') OR n.emitente = 1))
          AND i.geraregistroitem = 1
          AND i.cod_sit NOT IN ('02', '03', '04', '05')
          AND trunc(i.quantidade, 3) > 0
          AND (pr.codigo_produto IS NOT NULL OR op.codigo_material IS NULL)
        ORDER BY i.documento, i.id_nota_fiscal, i.numero_item, i.id_item_nota
        OFFSET 0) f
 ORDER BY f.documento, f.id_nota_fiscal, f.numero_item, f.id_item_nota
