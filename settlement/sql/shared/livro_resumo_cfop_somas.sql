/* The columns of a line of the books code summary, summed over the items (alias n) of one
   CFOP; the query gives its FROM, WHERE and GROUP BY after. */
  SELECT CAST(n.cfop AS varchar) AS cfop,
         COALESCE(SUM(n.valor_contabil), 0) AS valor_contabil,
         COALESCE(SUM(n.base_calculo_icms), 0) AS base_calculo,
         COALESCE(SUM(n.valor_icms), 0) AS valor,
         COALESCE(SUM(n.valor_icms_isentas), 0) AS valor_isentas,
         COALESCE(SUM(n.valor_icms_outras), 0) AS valor_outras,
         COALESCE(SUM(n.valor_icms_st), 0) AS valor_st,
         COALESCE(SUM(n.vlr_ipi_item), 0) AS valor_ipi,
         COALESCE(SUM(COALESCE(n.vlr_icms_inter_uf_destino_tot, 0) + COALESCE(n.vr_icms_inter_uf_rem_tot, 0)), 0) AS valor_difal,
         COALESCE(SUM(n.base_calculo_ipi), 0) AS base_calculo_ipi,
         COALESCE(SUM(n.valor_ipi_isentas), 0) AS valor_ipi_isentas,
         COALESCE(SUM(n.valor_ipi_outras), 0) AS valor_ipi_outras
