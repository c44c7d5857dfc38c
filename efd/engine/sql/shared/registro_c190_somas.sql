-- The group of C190 over the items i of telva_nfe.v_item_nota_fiscal (CST, CFOP, rate) and its sums; the
-- reduced base takes in the ICMS relief of an entry.
               lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst,
               substr(i.cfop, 1, 4) cfop,
               COALESCE(i.aliquota_icms, 0) aliquota,
               sum(COALESCE(i.valor_contabil, 0)) vl_opr,
               sum(COALESCE(i.base_calculo_icms, 0)) vl_bc_icms,
               sum(COALESCE(i.valor_icms, 0)) vl_icms,
               sum(COALESCE(i.base_calculo_icms_st, 0)) vl_bc_icms_st,
               sum(CASE WHEN COALESCE(i.base_calculo_icms_st, 0) <> 0 THEN COALESCE(i.valor_icms_st, 0) ELSE 0 END) vl_icms_st,
               sum(COALESCE(i.valor_reducao_base_calculo, 0)
                   + CASE WHEN i.tipo_documento = 0
                          THEN COALESCE(i.base_desoneracao_icms, 0) * COALESCE(i.aliquota_desoneracao_icms, 0) / 100
                          ELSE 0 END) vl_red_bc,
               sum(CASE WHEN COALESCE(i.aliquota_ipi, 0) <> 0 THEN COALESCE(i.vlr_ipi_item, 0) ELSE 0 END) vl_ipi
