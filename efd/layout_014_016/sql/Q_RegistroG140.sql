/* The item of the G130 invoice that is the good, as 0200 lists it, with the ICMS values of its
   G125 line. */
SELECT /*PRG# 8819*/ 'G140' reg,
       row_number() OVER (ORDER BY e.id_item_nota) num_item,
       telva_fis.efd_codigo_item(e.codigo_material, e.codigo_produto) cod_item,
       replace(telva_fis.efd_mascara(trunc(e.quantidade, 3), 'FM9999999999999990.00000', 9999999999999999.999995), '.', ',') qtde,
       COALESCE(NULLIF(trim(e.unidade_medida), ''), ' ') unid,
       CAST(:vl_imob_icms_op AS varchar) vl_icms_op_aplicado,
       CAST(:vl_imob_icms_st AS varchar) vl_icms_st_aplicado,
       CAST(:vl_imob_icms_frt AS varchar) vl_icms_frt_aplicado,
       CAST(:vl_imob_icms_dif AS varchar) vl_icms_dif_aplicado
  FROM telva_fis.v_nota_entrada_icms e
  JOIN telva_fis.bem b ON b.sequencial_item_entrada = e.sequencial_item_entrada OR b.id_item_nota = e.id_item_nota
 WHERE e.id_nota_fiscal = :id_nota_fiscal AND e.id_item_nota = :id_item_nota AND b.id_bem = :id_bem
