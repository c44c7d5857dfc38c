/* The carcasses quartered into entry lots of the produced product under the order's production
   tables (telva_fis.bloco_k230 of the settlement), produced in the period: per day and carcass
   product, the weight of those lots. The substitute is the one the produced product's sheet
   allows for the carcass product's material (telva_fis.efd009_substituto_k235). */
WITH lotes AS (
  SELECT DISTINCT q.codigo_produto, b.id_lote_entrada, b.peso, CAST(b.data_producao AS date) dia
    FROM telva_pcp.lote_entrada b
    JOIN telva_pcp.quarteio q ON q.id_lote_entrada = b.id_lote_entrada
   WHERE b.id_tabela_pcp IN (SELECT k.id_tabela_pcp FROM telva_fis.bloco_k230 k
                              WHERE k.id_apuracao_icms = :id_apuracao_icms
                                AND k.numero_op = :numero_op AND k.codigo_produto = :codigo_produto)
     AND b.codigo_produto = :codigo_produto
     AND b.data_producao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND b.data_producao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
)
SELECT /*PRG# 8819*/ 'K235' reg,
       to_char(x.dia, 'ddmmyyyy') dt_saida,
       substr(x.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(x.peso)) qtd_enc,
       COALESCE(telva_fis.efd009_substituto_k235(CAST(:codigo_produto AS varchar), pr.codigo_material), ' ') cod_ins_subst,
       'P' tipo_material, pr.codigo_material, pr.unidade_medida unid
  FROM lotes x
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = x.codigo_produto
 GROUP BY x.dia, x.codigo_produto, pr.codigo_material, pr.unidade_medida
 ORDER BY x.dia, cod_item
