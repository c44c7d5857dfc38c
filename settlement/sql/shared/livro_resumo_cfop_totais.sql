/* The columns of the books code summary summed over the lines (CTE linhas, alias s), in the
   order of livro_resumo_cfop_somas; the query gives the WHERE that picks the codes. */
SELECT COALESCE(SUM(s.valor_contabil), 0), COALESCE(SUM(s.base_calculo), 0), COALESCE(SUM(s.valor), 0),
       COALESCE(SUM(s.valor_isentas), 0), COALESCE(SUM(s.valor_outras), 0), COALESCE(SUM(s.valor_st), 0),
       COALESCE(SUM(s.valor_ipi), 0), COALESCE(SUM(s.valor_difal), 0), COALESCE(SUM(s.base_calculo_ipi), 0),
       COALESCE(SUM(s.valor_ipi_isentas), 0), COALESCE(SUM(s.valor_ipi_outras), 0)
  FROM linhas s
