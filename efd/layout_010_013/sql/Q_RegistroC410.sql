/* PIS and COFINS of the reading's sales of every situation and register; one row, its values
   empty when the reading has no sale. */
SELECT /*PRG# 8819*/ 'C410' reg,
       replace(telva_fis.efd_mascara(trunc(sum(s.valor_pis), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(sum(s.valor_cofins), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.id_nota_fiscal IN (SELECT telva_fis.efd010_vendas_reducao_z(:id_reducao_z))
