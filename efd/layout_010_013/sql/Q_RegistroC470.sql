/* The items of a coupon that is not cancelled, of a quantity above zero as written. The item's
   value is its accounting value, rounded; in layouts 005 and 006 its total. */
SELECT /*PRG# 8819*/ 'C470' reg,
       s.codigo_produto cod_item,
       replace(telva_fis.efd_mascara(trunc(s.quantidade, 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       '000' qtd_canc,
       COALESCE(NULLIF(trim(s.unidade_medida), ''), telva_fis.efd_unidade_material(s.codigo_material), ' ') unid,
       replace(telva_fis.efd_mascara(round(CASE WHEN CAST(:leiaute AS varchar) IN ('005', '006') THEN s.total_item ELSE s.valor_contabil END,
                             2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
       lpad(trim(s.cst_icms), 3, '0') cst_icms,
       telva_fis.efd_mascara(trunc(CAST(s.cfop AS numeric)), 'FM0000', 9999.5) cfop,
       replace(telva_fis.efd_mascara(trunc(s.aliquota_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(trunc(s.valor_pis, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(s.valor_cofins, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins,
       s.id_item_nota
  FROM telva_fis.v_nota_saida_icms s
 WHERE s.id_nota_fiscal = :id_nota_fiscal
   AND s.cod_sit NOT IN ('02', '03', '04', '05')
   AND trunc(s.quantidade, 3) > 0
 ORDER BY s.numero_item, s.id_item_nota
