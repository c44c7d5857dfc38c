/* ISSQN of an exit item of model 01: the invoices of goods carry none. */
SELECT /*PRG# 8819*/ 'C172' reg, '0' vl_bc_issqn, '0' aliq_issqn, '0' vl_issqn
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.id_item_nota = :id_item_nota
   AND trim(s.modelo) = '01'
