/* The items of the ECF sale (situations 02 to 05 and quantities of zero left out). */
SELECT /*PRG# 8819*/ 'C470' reg,
#include cod_item_c470
       replace(telva_fis.efd_mascara(trunc(s.quantidade, 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       '000' qtd_canc,
       COALESCE(NULLIF(trim(s.unidade_medida), ''), telva_fis.efd_unidade_material(s.codigo_material), '') unid,
       replace(telva_fis.efd_mascara(round(COALESCE(s.valor_contabil, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
       lpad(COALESCE(trim(s.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(s.cfop), 4, '0') cfop,
       replace(telva_fis.efd_mascara(trunc(COALESCE(s.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(trunc(COALESCE(s.valor_pis, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(COALESCE(s.valor_cofins, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.id_nota_fiscal = :id_nota_fiscal
   AND s.cod_sit NOT IN ('02', '03', '04', '05')
   AND s.quantidade > 0
 ORDER BY s.numero_item, s.id_item_nota
