/* The items of an issued model 07 transport document, neither cancelled nor denied. */
SELECT /*PRG# 8819*/ 'D110' reg,
       row_number() OVER (ORDER BY v.numero_item, v.id_item_nota) num_item,
       v.codigo_produto cod_item,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.valor_contabil, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_serv,
       '0' vl_outr
  FROM telva_fis.v_nota_saida_icms v
 WHERE v.id_nota_fiscal = :id_nota_fiscal
   AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G') AND v.modelo = '07'
 ORDER BY v.numero_item, v.id_item_nota
