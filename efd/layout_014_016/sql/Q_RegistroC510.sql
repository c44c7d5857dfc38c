/* The items of the utility document that are listed, numbered from 1; equal lines once. Only an
   exit has them: the register is not given for a bill the company received. */
SELECT /*PRG# 8819*/ u.*
  FROM (SELECT 'C510' reg,
               CAST(row_number() OVER (ORDER BY i.numero_item, i.id_item_nota) AS varchar) num_item,
               i.codigo_produto cod_item,
               COALESCE(cp.codigo_classificacao, cm.codigo_classificacao, ' ') cod_class,
               replace(telva_fis.efd_mascara(trunc(i.quantidade, 3), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd,
               COALESCE(NULLIF(trim(i.unidade_medida), ''), telva_fis.efd_unidade_material(i.codigo_material), '') unid,
               replace(telva_fis.efd_mascara(round(i.total_item, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_item,
               replace(telva_fis.efd_mascara(trunc(i.valor_desconto, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desc,
               lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
               substr(i.cfop, 1, 4) cfop,
               replace(telva_fis.efd_mascara(trunc(i.base_calculo_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
               replace(telva_fis.efd_mascara(trunc(i.aliquota_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
               replace(telva_fis.efd_mascara(trunc(i.valor_icms, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
               replace(telva_fis.efd_mascara(trunc(i.base_calculo_icms_st, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
               replace(telva_fis.efd_mascara(trunc(i.aliquota_icms_st, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_st,
               replace(telva_fis.efd_mascara(trunc(i.valor_icms_st, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
               '0' ind_rec,
               i.id_entidade cod_part,
               replace(telva_fis.efd_mascara(trunc(i.valor_pis, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
               replace(telva_fis.efd_mascara(trunc(i.valor_cofins, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins,
               ' ' cod_cta,
               i.id_item_nota
          FROM telva_nfe.v_item_nota_fiscal i
          LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = i.codigo_produto
          LEFT JOIN telva_fis.classificacao_item_nfe cp ON cp.codigo_material = pr.codigo_material
          LEFT JOIN telva_fis.classificacao_item_nfe cm ON cm.codigo_material = i.codigo_material
         WHERE i.id_nota_fiscal = :id_nota_fiscal
           AND i.geraregistroitem = 1
           AND i.tipo_documento = 1) u
 ORDER BY CAST(u.num_item AS integer)
