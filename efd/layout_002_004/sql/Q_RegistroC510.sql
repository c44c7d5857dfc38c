/* The items of the utility invoice that are listed, numbered within the invoice, each coded as
   0200 lists it. Before layout 004 the classification is the item's own material's; layout 002
   truncates the item total where the later layouts round it. */
SELECT /*PRG# 8819*/ 'C510' reg,
       CAST(row_number() OVER (ORDER BY i.numero_item, i.id_item_nota) AS varchar) num_item,
       telva_fis.efd002_004_cod_item(CAST(:leiaute AS varchar), i.tipo_documento, i.codigo_produto, i.codigo_material,
                                     i.id_item_nota) cod_item,
       COALESCE(CASE WHEN CAST(:leiaute AS varchar) >= '004' THEN cp.codigo_classificacao END, cm.codigo_classificacao, ' ') cod_class,
       replace(telva_fis.efd_mascara(trunc(i.quantidade, 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       COALESCE(NULLIF(trim(i.unidade_medida), ''), telva_fis.efd_unidade_material(i.codigo_material), '') unid,
       replace(telva_fis.efd_mascara(CASE WHEN CAST(:leiaute AS varchar) = '002' THEN trunc(i.total_item, 2) ELSE round(i.total_item, 2) END,
                       'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.valor_desconto, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desc,
       lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(i.cfop), 4, '0') cfop,
#include registro_c510_impostos
 ORDER BY i.numero_item, i.id_item_nota
