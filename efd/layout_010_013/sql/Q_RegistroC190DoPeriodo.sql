/* The analytic lines of the period's goods documents that are not cancelled: the items of each
   grouped by ICMS CST, CFOP and the rate as stored (two rates that print alike give two lines).
   ST counts where it has a base, IPI where it has a rate. One query for the whole period (entries
   by entry date, exits by issue date, as C100 takes them), read beside the run as the items are,
   document by document in C100's order (Q_RegistroC190 asks the same of a batch of documents).
   The amounts are formed by efd_decimal, which gives what to_char gives at a fraction of its
   cost. */
SELECT /*PRG# 8819*/ 'C190' reg,
       lpad(trim(g.cst_icms), 3, '0') cst_icms,
       lpad(trim(g.cfop), 4, '0') cfop,
       telva_fis.efd_decimal(trunc(COALESCE(g.aliquota_icms, 0), 2), 2) aliq_icms,
       telva_fis.efd_decimal(g.vl_opr, 2) vl_opr,
       telva_fis.efd_decimal(trunc(g.vl_bc_icms, 2), 2) vl_bc_icms,
       telva_fis.efd_decimal(trunc(g.vl_icms, 2), 2) vl_icms,
       telva_fis.efd_decimal(trunc(g.vl_bc_icms_st, 2), 2) vl_bc_icms_st,
       telva_fis.efd_decimal(trunc(g.vl_icms_st, 2), 2) vl_icms_st,
       telva_fis.efd_decimal(g.vl_red_bc, 2) vl_red_bc,
       telva_fis.efd_decimal(trunc(g.vl_ipi, 2), 2) vl_ipi,
       ' ' cod_obs,
       g.id_nota_fiscal
  -- Each document of the period, in file order, with its items grouped through their index one
  -- document at a time: the rows leave the server as the run asks for them, with no grouping of
  -- the month's items ahead of the first.
  FROM (SELECT n.id_nota_fiscal
          FROM telva_nfe.nota_fiscal n
         WHERE n.codigo_empresa = :codigo_empresa
           -- of a company that is registered, as the item views join it
           AND EXISTS (SELECT 1 FROM telva_fis.empresa e WHERE e.codigo_empresa = :codigo_empresa)
           AND n.situacao <> 'D'
           AND n.registro_efd = 'C100'
           AND ((n.tipo_documento = 0
                 AND n.data_saida_entrada >= CAST(:data_inicial AS timestamp)
                 AND n.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day')
                OR (n.tipo_documento = 1
                    AND n.data_emissao >= CAST(:data_inicial AS timestamp)
                    AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
           -- the situation as the item views give it
           AND COALESCE(NULLIF(n.cod_sit, ''),
                        CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                             ELSE CASE WHEN n.nota_complemento = 1 THEN '06' ELSE '00' END END)
               NOT IN ('02', '03', '04', '05')
         ORDER BY n.id_nota_fiscal
        OFFSET 0) n
 CROSS JOIN LATERAL (SELECT t.id_nota_fiscal, t.cst_icms, t.cfop, t.aliquota_icms,
                            sum(COALESCE(t.valor_contabil, 0)) vl_opr,
                            sum(t.base_calculo_icms) vl_bc_icms,
                            sum(t.valor_icms) vl_icms,
                            sum(t.base_calculo_icms_st) vl_bc_icms_st,
                            COALESCE(sum(CASE WHEN t.base_calculo_icms_st <> 0 THEN t.valor_icms_st END), 0) vl_icms_st,
                            sum(t.valor_reducao_base_calculo) vl_red_bc,
                            COALESCE(sum(CASE WHEN t.aliquota_ipi <> 0 THEN t.valor_ipi END), 0) vl_ipi
                       FROM telva_nfe.item_nota t
                      WHERE t.id_nota_fiscal = n.id_nota_fiscal
                      GROUP BY t.id_nota_fiscal, t.cst_icms, t.cfop, t.aliquota_icms) g
 ORDER BY n.id_nota_fiscal, g.cst_icms, g.cfop, g.aliquota_icms
