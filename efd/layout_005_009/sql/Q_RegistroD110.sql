/* The items of a model 07 exit not cancelled or denied, numbered in item order. */
SELECT /*PRG# 8819*/ 'D110' reg,
       CAST(row_number() OVER (ORDER BY v.numero_item, v.id_item_nota) AS varchar) num_item,
       v.codigo_produto cod_item,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.valor_contabil, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_serv,
       '0' vl_out
  FROM telva_fis.v_nota_saida_icms v
 WHERE v.id_nota_fiscal = :id_nota_fiscal
   AND trim(v.modelo) = '07'
   AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
 ORDER BY v.numero_item, v.id_item_nota
