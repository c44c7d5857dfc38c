/* PIS and COFINS of the documents of the Z reading, whatever their register and situation: always
   one line, with empty values for a reading without documents. */
SELECT /*PRG# 8819*/ 'C410' reg,
       replace(telva_fis.efd_mascara(trunc(sum(s.valor_pis), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(sum(s.valor_cofins), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.id_nota_fiscal IN (SELECT telva_fis.efd014_vendas_reducao_z(:id_reducao_z))
