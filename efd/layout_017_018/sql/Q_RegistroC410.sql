/* PIS and COFINS of the sales of the Z reading; empty for a reading without sales. */
SELECT /*PRG# 8819*/ 'C410' reg,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(s.valor_pis, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(s.valor_cofins, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.id_nota_fiscal IN (SELECT telva_fis.vendas_reducao_z(:id_reducao_z))
