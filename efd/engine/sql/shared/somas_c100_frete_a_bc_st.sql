-- The sums of C100 from the freight to the ST base over the items i of the query's document.
                                     sum(COALESCE(i.valor_frete, 0)) vl_frt,
                                     sum(COALESCE(i.despesas_acessorias, 0)) vl_out_da,
                                     sum(COALESCE(i.base_calculo_icms, 0)) vl_bc_icms,
                                     sum(COALESCE(i.valor_icms, 0)) vl_icms,
                                     sum(COALESCE(i.base_calculo_icms_st, 0)) vl_bc_icms_st,
