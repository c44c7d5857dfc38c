/* The inputs that the order's production tables (telva_fis.bloco_k230 of the settlement)
   withdrew for the produced product: per day and material, quantities above zero. The
   substitute is the one the produced product's sheet allows for the material
   (telva_fis.efd009_substituto_k235). Block 0 reads the columns after the register's. */
SELECT /*PRG# 8819*/ 'K235' reg,
       to_char(date_trunc('day', r.data_atendimento), 'ddmmyyyy') dt_saida,
       'M' || i.codigo_material cod_item,
       replace(telva_fis.efd_mascara(sum(i.quantidade), 'FM9999999999999990.000', 9999999999999999.9995), '.', ',') qtd_enc,
       COALESCE(telva_fis.efd009_substituto_k235(CAST(:codigo_produto AS varchar), i.codigo_material), ' ') cod_ins_subst,
       max(m.unidade_medida) unid,
       'M' tipo_material,
       i.codigo_material
  FROM telva_mat.requisicao r
  JOIN telva_mat.item_requisicao i ON i.id_requisicao = r.id_requisicao
  JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
 WHERE r.id_tabela_pcp IN (SELECT k.id_tabela_pcp FROM telva_fis.bloco_k230 k
                            WHERE k.id_apuracao_icms = :id_apuracao_icms
                              AND k.numero_op = :numero_op AND k.codigo_produto = :codigo_produto)
   AND r.codigo_produto = :codigo_produto
 GROUP BY date_trunc('day', r.data_atendimento), i.codigo_material
HAVING sum(i.quantidade) > 0
 ORDER BY date_trunc('day', r.data_atendimento), i.codigo_material
