/* The items of an exit communication invoice not cancelled or denied, numbered in item order,
   each coded as 0200 lists it; entries have none. Layout 002 truncates the item total where the
   later layouts round it. */
SELECT /*PRG# 8819*/ 'D510' reg,
       CAST(row_number() OVER (ORDER BY i.numero_item, i.id_item_nota) AS varchar) num_item,
       telva_fis.efd002_004_cod_item(CAST(:leiaute AS varchar), i.tipo_documento, i.codigo_produto, i.codigo_material,
                                     i.id_item_nota) cod_item,
       COALESCE(cp.codigo_classificacao, ' ') cod_class,
       replace(telva_fis.efd_mascara(trunc(i.quantidade, 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       COALESCE(NULLIF(trim(i.unidade_medida), ''), telva_fis.efd_unidade_material(i.codigo_material), '') unid,
       replace(telva_fis.efd_mascara(CASE WHEN CAST(:leiaute AS varchar) = '002' THEN trunc(i.total_item, 2) ELSE round(i.total_item, 2) END,
                       'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
#include registro_d510_campos
