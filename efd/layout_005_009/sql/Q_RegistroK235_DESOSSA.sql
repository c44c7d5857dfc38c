/* The deboning an order consumed: the weighings under its production tables
   (telva_fis.bloco_k230 of the settlement) in the period, on the company's lines but the offal
   ones, of the raw materials of the produced product's group, but those of leftover lots; less
   the leftovers that went back into the produced product: weighings under tables making it, on
   the same kind of lines, of lots of its own production tables of the settlement whose
   parameter is a leftover yield lot of own production and whose group measures the yield on the
   production weight. Per day and item (the leftovers under the produced product, with no
   substitute); the substitute is the one the produced product's sheet allows for the weighed
   product's material (telva_fis.efd009_substituto_k235). */
WITH faixa AS (
  SELECT date_trunc('day', CAST(:data_inicial AS timestamp)) inicio,
         date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day' fim
),
tabelas AS (
  SELECT k.numero_op, k.id_tabela_pcp
    FROM telva_fis.bloco_k230 k
   WHERE k.id_apuracao_icms = :id_apuracao_icms AND k.codigo_produto = :codigo_produto
),
pesagens AS (
  SELECT d.codigo_produto, CAST(d.data_pesagem AS date) dia, d.peso, false sobra
    FROM telva_pec.pesagem_desossa d
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = d.id_tabela_pcp
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
    LEFT JOIN telva_pcp.lote_entrada le ON le.id_lote_entrada = d.id_lote_entrada
    LEFT JOIN telva_pcp.parametro_lote pl ON pl.id_parametro_lote = le.id_parametro_lote
    CROSS JOIN faixa f
   WHERE d.id_tabela_pcp IN (SELECT o.id_tabela_pcp FROM tabelas o WHERE o.numero_op = :numero_op)
     AND l.codigo_empresa = :codigo_empresa
     AND COALESCE(l.tipo_processo, '') <> 'M'
     AND d.codigo_produto IN (SELECT g.codigo_produto
                                FROM telva_pcp.grupo_materia_prima g
                                JOIN telva_pcp.grupo_materia_prima gp ON gp.id_grupo = g.id_grupo
                               WHERE gp.codigo_produto = :codigo_produto)
     AND COALESCE(pl.sobra_producao, 0) <> 1
     AND d.data_pesagem >= f.inicio AND d.data_pesagem < f.fim
  UNION ALL
  SELECT CAST(:codigo_produto AS varchar), CAST(d.data_pesagem AS date), -d.peso, true
    FROM telva_pec.pesagem_desossa d
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = d.id_tabela_pcp
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
    JOIN telva_pcp.lote_entrada le ON le.id_lote_entrada = d.id_lote_entrada
    JOIN telva_pcp.parametro_lote pl ON pl.id_parametro_lote = le.id_parametro_lote
    LEFT JOIN telva_pcp.grupo_materia_prima gm ON gm.codigo_produto = le.codigo_produto
    LEFT JOIN telva_pcp.grupo g ON g.id_grupo = gm.id_grupo
    CROSS JOIN faixa f
   WHERE EXISTS (SELECT 1 FROM telva_pcp.ordem_producao op
                  WHERE op.id_tabela_pcp = d.id_tabela_pcp AND op.codigo_produto = :codigo_produto)
     AND le.id_tabela_pcp IN (SELECT o.id_tabela_pcp FROM tabelas o)
     AND l.codigo_empresa = :codigo_empresa
     AND COALESCE(l.tipo_processo, '') <> 'M'
     AND pl.origem = 'P' AND pl.rendimento = 1 AND pl.sobra_producao = 1
     AND COALESCE(g.apuracao_rendimento, 'P') = 'P'
     AND d.data_pesagem >= f.inicio AND d.data_pesagem < f.fim
),
consumo AS (
  SELECT p.codigo_produto, p.dia,
         CASE WHEN p.sobra THEN ' ' ELSE
           COALESCE(telva_fis.efd009_substituto_k235(CAST(:codigo_produto AS varchar), pr.codigo_material), ' ') END cod_ins_subst,
         p.peso, pr.codigo_material, pr.unidade_medida
    FROM pesagens p
    LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = p.codigo_produto
)
SELECT /*PRG# 8819*/ 'K235' reg,
       to_char(c.dia, 'ddmmyyyy') dt_saida,
       substr(c.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(c.peso)) qtd_enc,
       c.cod_ins_subst,
       'P' tipo_material, max(c.codigo_material) codigo_material, max(c.unidade_medida) unid
  FROM consumo c
 GROUP BY c.dia, c.codigo_produto, c.cod_ins_subst
 ORDER BY c.dia, cod_item, c.cod_ins_subst
