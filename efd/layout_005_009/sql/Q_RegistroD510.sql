/* The items of an exit communication invoice not cancelled or denied, numbered in item order;
   entries have none. */
SELECT /*PRG# 8819*/ 'D510' reg,
       CAST(row_number() OVER (ORDER BY i.numero_item, i.id_item_nota) AS varchar) num_item,
       i.codigo_produto cod_item,
       COALESCE(cp.codigo_classificacao, ' ') cod_class,
       replace(telva_fis.efd_mascara(trunc(i.quantidade, 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       COALESCE(NULLIF(trim(i.unidade_medida), ''), telva_fis.efd_unidade_material(i.codigo_material), '') unid,
       replace(telva_fis.efd_mascara(round(i.total_item, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
#include registro_d510_campos
