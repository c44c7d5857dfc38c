/* The sums of a line of the items summaries by CFOP and by state (alias v): accounting value,
   ICMS base, tax, exempt and other amounts, IPI and ICMS-ST. */
       COALESCE(SUM(v.valor_contabil), 0) AS valor_total,
       COALESCE(SUM(v.base_calculo_icms), 0) AS base_calc_icms, COALESCE(SUM(v.valor_icms), 0) AS valor_icms,
       COALESCE(SUM(v.valor_icms_isentas), 0) AS valor_icms_isentas,
       COALESCE(SUM(v.valor_icms_outras), 0) AS valor_icms_outras, COALESCE(SUM(v.vlr_ipi_item), 0) AS vlr_ipi_item,
       COALESCE(SUM(v.valor_icms_st), 0) AS valor_icms_st
