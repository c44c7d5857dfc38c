-- The rows the item lines of the generated month come from, as they are: the month's C100
-- documents of company 1 (entries by entry date, exits by issue date) and their items, each
-- with its product and unit, in the order of the file (document number, key, item); no
-- formatting, no function per row. The floor under any writer of the month's items.
SELECT n.id_nota_fiscal, n.documento, n.tipo_documento, n.modelo, n.situacao_nfe, n.cod_sit,
       i.id_item_nota, i.numero_item, i.codigo_produto, i.codigo_material, i.descricao, i.quantidade,
       i.unidade_medida, u.descricao, i.total_item, i.valor_frete, i.valor_desconto, i.ind_mov, i.cst_icms, i.cfop,
       i.base_calculo_icms, i.aliquota_icms, i.valor_icms, i.base_calculo_icms_st, i.aliquota_icms_st, i.valor_icms_st,
       i.cst_ipi, i.base_calculo_ipi, i.aliquota_ipi, i.valor_ipi, i.cst_pis, i.base_calculo_pis, i.aliquota_pis,
       i.valor_pis, i.cst_cofins, i.base_calculo_cofins, i.aliquota_cofins, i.valor_cofins, i.cod_cta_item,
       p.codigo_produto, p.descricao
  FROM telva_nfe.nota_fiscal n
  JOIN telva_nfe.item_nota i ON i.id_nota_fiscal = n.id_nota_fiscal
  LEFT JOIN telva_ven.produto p ON p.codigo_material = i.codigo_material AND p.principal = 1
  LEFT JOIN telva_mat.unidade_medida u ON u.unidade_medida = i.unidade_medida
 WHERE n.codigo_empresa = 1 AND n.registro_efd = 'C100'
   AND ((n.tipo_documento = 0 AND n.data_saida_entrada >= date_trunc('month', LOCALTIMESTAMP)
         AND n.data_saida_entrada < date_trunc('month', LOCALTIMESTAMP) + INTERVAL '1 month')
        OR (n.tipo_documento = 1 AND n.data_emissao >= date_trunc('month', LOCALTIMESTAMP)
            AND n.data_emissao < date_trunc('month', LOCALTIMESTAMP) + INTERVAL '1 month'))
 ORDER BY n.documento, n.id_nota_fiscal, i.numero_item
