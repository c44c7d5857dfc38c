/* The products of the joint production whose document is of the K290 row, summed per product
   (leftovers not taken off; QTDE_ENC, less them, is what the products consumed). DT_INICIO and
   DT_FINAL carry the K290 row's range to the consumption each product is read for. */
WITH producao AS (
  SELECT x.codigo_produto, x.quantidade,
         COALESCE(CAST(x.ordem_custo AS varchar), '1') || '-' ||
         CASE COALESCE(CAST(:tipo_doc_bloco_k AS integer), 0)
              WHEN 0 THEN to_char(x.data_programacao, 'YYYYMM')
              WHEN 1 THEN to_char(x.data_programacao, 'YYYYMMDD')
              ELSE CAST(x.id_tabela_pcp AS varchar) END cod_doc_op,
         CAST(x.data_programacao AS date) dt_inicio
    FROM telva_pcp.efd_producao_bloco_k(:codigo_empresa, :data_inicial, :data_final) x
   WHERE x.especie_movimento = 'PRD' AND x.operacao = 'P' AND x.producao_conjunta = 1 AND x.tipo_processo <> 'B'
),
sobras AS (
  SELECT s.codigo_produto, s.data_programacao, sum(s.peso) peso
    FROM telva_pcp.efd_sobras_bloco_k(:codigo_empresa, :data_inicial, :data_final) s
   WHERE s.operacao = 'P' AND s.producao_conjunta = 1
   GROUP BY s.codigo_produto, s.data_programacao
),
grupos AS (
  SELECT p.codigo_produto, min(p.dt_inicio) dt_inicio, sum(p.quantidade) quantidade
    FROM producao p
   WHERE p.cod_doc_op = :cod_doc_op
   GROUP BY p.codigo_produto
)
SELECT /*PRG# 8819*/ 'K291' reg,
       substr(g.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(g.quantidade) qtd,
       g.quantidade - COALESCE(s.peso, 0) qtde_enc,
       CAST(:inicio_op AS timestamp) dt_inicio, CAST(:final_op AS timestamp) dt_final,
       'P' tipo_material, pr.codigo_material, pr.unidade_medida unid
  FROM grupos g
  LEFT JOIN sobras s ON s.codigo_produto = g.codigo_produto AND s.data_programacao = g.dt_inicio
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = g.codigo_produto
 ORDER BY cod_item
