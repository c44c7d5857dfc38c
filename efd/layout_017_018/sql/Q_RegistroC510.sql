/* The items of the utility invoice that are listed; only an exit has them (the register is not
   given for a bill the company received). */
SELECT /*PRG# 8819*/ 'C510' reg,
       CAST(row_number() OVER (ORDER BY i.numero_item, i.id_item_nota) AS varchar) num_item,
       i.codigo_produto cod_item,
       COALESCE(cp.codigo_classificacao, cm.codigo_classificacao, ' ') cod_class,
       replace(telva_fis.efd_mascara(trunc(i.quantidade, 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       COALESCE(NULLIF(trim(i.unidade_medida), ''), telva_fis.efd_unidade_material(i.codigo_material), '') unid,
       replace(telva_fis.efd_mascara(i.total_item, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.valor_desconto, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desc,
       lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
       substr(i.cfop, 1, 4) cfop,
#include registro_c510_impostos
   AND i.tipo_documento = 1
 ORDER BY i.numero_item, i.id_item_nota
