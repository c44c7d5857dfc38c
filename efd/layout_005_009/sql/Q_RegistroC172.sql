/* ISSQN of an exit item of model 01: the invoices of goods carry none. One execution serves a
   batch of items, item by item. */
SELECT /*PRG# 8819*/ 'C172' reg, '0' vl_bc_issqn, '0' aliq_issqn, '0' vl_issqn, s.id_item_nota
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.id_item_nota = ANY(:id_item_nota)
   AND trim(s.modelo) = '01'
 ORDER BY s.id_item_nota
