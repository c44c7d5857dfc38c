/* PIS and COFINS of the reading's sales of every situation and register; one row, its values
   empty when the reading has no sale. */
SELECT /*PRG# 8819*/ 'C410' reg,
       replace(to_char(trunc(sum(s.valor_pis), 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(sum(s.valor_cofins), 2), 'FM9999999999999990.00'), '.', ',') vl_cofins
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.id_nota_fiscal IN (SELECT telva_fis.efd010_vendas_reducao_z(:id_reducao_z))
