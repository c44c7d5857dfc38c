/* The C110 of an invoice that refers to a fiscal coupon and has no observation of its own (layout
   004): the line its C114 lines stand under. One execution serves a batch of invoices. */
WITH notas AS (SELECT k.id_nota_fiscal FROM unnest(CAST(:id_nota_fiscal AS numeric[])) k(id_nota_fiscal))
SELECT /*PRG# 8819*/ 'C110' reg, c.cod_inf, c.txt txt_compl, c.id_nota_fiscal
  FROM (
#include c110_cupom_sem_observacao
       ) c
 ORDER BY c.id_nota_fiscal
