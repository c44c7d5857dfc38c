/* The analytical record of the invoice as layout 002 has it, without COD_OBS: its items of
   situations other than 02 to 05 by CST, CFOP and rate. One query for the whole period, read
   beside the rest of the run, as Q_RegistroC190 is. */
#include registro_c190_ate_ipi
       '#FIM#' fim,
       g.id_nota_fiscal,
       g.documento,
       g.aliquota
  FROM (SELECT i.id_nota_fiscal, i.documento,
#include registro_c190_somas
#include itens_c190_002_004
         GROUP BY i.id_nota_fiscal, i.documento, lpad(COALESCE(trim(i.cst_icms), ''), 3, '0'), substr(i.cfop, 1, 4),
                  COALESCE(i.aliquota_icms, 0)) g
 ORDER BY g.documento, g.id_nota_fiscal, g.cst, g.cfop, g.aliquota
