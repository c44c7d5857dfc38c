/* The analytical record of the invoice: its items (situations 02 to 05 left out), by CST, CFOP
   and rate. One query for the whole period, read beside the rest of the run, in C100's order
   (entries, then exits, each by key): the rows carry both, by which the run gives each C100 line
   its analytical records. */
SELECT /*PRG# 8819*/ 'C190' reg,
       g.cst cst_icms,
       g.cfop,
       telva_fis.efd_decimal(trunc(g.aliquota, 2), 2) aliq_icms,
       telva_fis.efd_decimal(g.vl_opr, 2) vl_opr,
       telva_fis.efd_decimal(trunc(g.vl_bc_icms, 2), 2) vl_bc_icms,
       telva_fis.efd_decimal(trunc(g.vl_icms, 2), 2) vl_icms,
       telva_fis.efd_decimal(trunc(g.vl_bc_icms_st, 2), 2) vl_bc_icms_st,
       telva_fis.efd_decimal(trunc(g.vl_icms_st, 2), 2) vl_icms_st,
       COALESCE(telva_fis.efd_decimal(g.vl_red_bc, 2), ' ') vl_red_bc,
       telva_fis.efd_decimal(trunc(g.vl_ipi, 2), 2) vl_ipi,
       ' ' cod_obs,
       g.id_nota_fiscal,
       g.tipo_documento
  FROM (SELECT i.tipo_documento,
               lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst,
               lpad(trim(i.cfop), 4, '0') cfop,
               COALESCE(i.aliquota_icms, 0) aliquota,
               sum(COALESCE(i.valor_contabil, 0)) vl_opr,
               sum(COALESCE(i.base_calculo_icms, 0)) vl_bc_icms,
               sum(COALESCE(i.valor_icms, 0)) vl_icms,
               sum(COALESCE(i.base_calculo_icms_st, 0)) vl_bc_icms_st,
               sum(CASE WHEN COALESCE(i.base_calculo_icms_st, 0) <> 0 THEN COALESCE(i.valor_icms_st, 0) ELSE 0 END) vl_icms_st,
               sum(i.valor_reducao_base_calculo) vl_red_bc,
               sum(CASE WHEN COALESCE(i.aliquota_ipi, 0) <> 0 THEN COALESCE(i.vlr_ipi_item, 0) ELSE 0 END) vl_ipi,
               i.id_nota_fiscal
          FROM telva_nfe.v_item_nota_fiscal i
         WHERE i.codigo_empresa = :codigo_empresa
           AND i.registro_efd = 'C100'
           AND ((i.tipo_documento = 0
                 AND i.data_saida_entrada >= :data_inicial
                 AND i.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day')
                OR (i.tipo_documento = 1
                    AND i.data_emissao >= :data_inicial
                    AND i.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
           AND i.cod_sit NOT IN ('02', '03', '04', '05')
         GROUP BY i.id_nota_fiscal, i.tipo_documento, 2, 3, 4) g
 ORDER BY g.tipo_documento, g.id_nota_fiscal, g.cst, g.cfop, g.aliquota
