/* The items of the summary's analytical group, by item and unit. Layout 002 truncates the sum of
   the raw item totals where the later layouts add the rounded ones. */
SELECT /*PRG# 8819*/ 'C321' reg,
       telva_fis.efd002_004_cod_item(CAST(:leiaute AS varchar), 1, v.codigo_produto, v.codigo_material,
                                     v.id_item_nota) cod_item,
       replace(telva_fis.efd_mascara(trunc(sum(v.quantidade), 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
       COALESCE(NULLIF(trim(v.unidade_medida), ''), telva_fis.efd_unidade_material(v.codigo_material), '') unid,
       replace(telva_fis.efd_mascara(CASE WHEN CAST(:leiaute AS varchar) = '002' THEN trunc(sum(v.total_item), 2)
                            ELSE sum(round(v.total_item, 2)) END, 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_desconto, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desc,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.base_calculo_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_icms, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_pis, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(v.valor_cofins, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins
  FROM telva_fis.efd002_004_vendas_modelo02(:data_inicial, :data_final) v
 WHERE CASE WHEN CAST(:leiaute AS varchar) = '002' THEN 'B' ELSE v.ind_perfil END = 'B'
   AND v.cod_sit <> '02'
   AND COALESCE(v.serie, '') = :serie
   AND date_trunc('day', v.data_emissao) = :dia
   AND lpad(COALESCE(trim(v.cst_icms), ''), 3, '0') = :cst_icms
   AND lpad(trim(v.cfop), 4, '0') = :cfop
   AND replace(telva_fis.efd_mascara(trunc(COALESCE(v.aliquota_icms, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') = :aliq_icms
 GROUP BY 2, 4
 ORDER BY 2, 4
