/* The C110 of an invoice that refers to a fiscal coupon and has no C110 of its own: the line its
   C114 lines stand under, under the code that 0450 lists for its text. One execution serves a
   batch of invoices. */
WITH notas AS (SELECT k.id_nota_fiscal FROM unnest(CAST(:id_nota_fiscal AS numeric[])) k(id_nota_fiscal))
SELECT /*PRG# 8819*/ 'C110' reg, t.codigo cod_inf, t.texto txt_compl, c.id_nota_fiscal
  FROM (
#include c110_cupom_sem_observacao
       ) c
  JOIN telva_nfe.efd_texto_complementar t ON t.tipo = '0450' AND t.texto = c.txt
 ORDER BY c.id_nota_fiscal
