/* The items of the consumer sales note, numbered in item order. Layout 002 truncates the item
   total where the later layouts round it. */
SELECT /*PRG# 8819*/ 'C370' reg,
       CAST(row_number() OVER (ORDER BY i.numero_item, i.id_item_nota) AS varchar) num_item,
       telva_fis.efd002_004_cod_item(CAST(:leiaute AS varchar), 1, i.codigo_produto, i.codigo_material,
                                     i.id_item_nota) cod_item,
       replace(telva_fis.efd_mascara(trunc(i.quantidade, 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       COALESCE(NULLIF(trim(i.unidade_medida), ''), telva_fis.efd_unidade_material(i.codigo_material), '') unid,
       replace(telva_fis.efd_mascara(CASE WHEN CAST(:leiaute AS varchar) = '002' THEN trunc(i.total_item, 2)
                            ELSE round(i.total_item, 2) END, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.valor_desconto, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desc
  FROM telva_fis.v_nota_saida_icms i
 WHERE i.id_nota_fiscal = :id_nota_fiscal
   AND i.cod_sit <> '02'
   AND i.cfop LIKE '5%'
   AND i.total_item > 0
 ORDER BY i.numero_item, i.id_item_nota
