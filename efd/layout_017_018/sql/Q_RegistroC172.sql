/* ISSQN of an exit item of model 01: the invoices of goods carry none. */
SELECT /*PRG# 8819*/ 'C172' reg, '0' vl_bc_issqn, '0' aliq_issqn, '0' vl_issqn
  FROM telva_nfe.item_nota i
  JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal
 WHERE i.id_item_nota = :id_item_nota
   AND n.tipo_documento = 1
   AND trim(n.modelo) = '01'
