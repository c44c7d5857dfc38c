/* The lines of the books code summary (CTE linhas), each with the totals of every column over
   the codes that begin with the first digits of the CTE digitos: dentro (the state), fora
   (other states), exterior (abroad), and over all codes (_total). */
SELECT l.*, d.*, f.*, e.*, t.*
  FROM linhas l, digitos g,
       LATERAL (
#include livro_resumo_cfop_totais
                 WHERE s.cfop LIKE g.dentro || '%') AS d(valor_contabil_dentro, base_calculo_dentro, valor_dentro, valor_isentas_dentro, valor_outras_dentro, valor_st_dentro, valor_ipi_dentro, valor_difal_dentro, base_calculo_ipi_dentro, valor_ipi_isentas_dentro, valor_ipi_outras_dentro),
       LATERAL (
#include livro_resumo_cfop_totais
                 WHERE s.cfop LIKE g.fora || '%') AS f(valor_contabil_fora, base_calculo_fora, valor_fora, valor_isentas_fora, valor_outras_fora, valor_st_fora, valor_ipi_fora, valor_difal_fora, base_calculo_ipi_fora, valor_ipi_isentas_fora, valor_ipi_outras_fora),
       LATERAL (
#include livro_resumo_cfop_totais
                 WHERE s.cfop LIKE g.exterior || '%') AS e(valor_contabil_exterior, base_calculo_exterior, valor_exterior, valor_isentas_exterior, valor_outras_exterior, valor_st_exterior, valor_ipi_exterior, valor_difal_exterior, base_calculo_ipi_exterior, valor_ipi_isentas_exterior, valor_ipi_outras_exterior),
       (
#include livro_resumo_cfop_totais
       ) AS t(valor_contabil_total, base_calculo_total, valor_total, valor_isentas_total, valor_outras_total, valor_st_total, valor_ipi_total, valor_difal_total, base_calculo_ipi_total, valor_ipi_isentas_total, valor_ipi_outras_total)
 ORDER BY cfop
