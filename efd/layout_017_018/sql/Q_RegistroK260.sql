/* Reprocessing: the 'REP' batches, stock moves and carcasses of non-joint reprocessing orders ('R')
   on the own lines of the file, one row per product, cost order, grouping and order. The start is
   the scheduling day as it is; the return is blank while the order is open at the end of the
   period. QTD_SAIDA is the deboning weight of the product when there is one, else the quantity less
   the leftovers of the start day, which is QTD_RET. The children read ID_TABELA_PCP, DT_INICIO,
   DT_FINAL, COD_ITEM and QTDE_ENC. */
WITH producao AS (
  SELECT x.id_tabela_pcp, x.codigo_produto, x.tipo_processo, x.ordem_custo, x.quantidade,
         CASE COALESCE(CAST(:tipo_doc_bloco_k AS integer), 0)
              WHEN 0 THEN to_char(x.data_programacao, 'YYYYMM')
              WHEN 1 THEN to_char(x.data_programacao, 'YYYYMMDD')
              ELSE CAST(x.id_tabela_pcp AS varchar) END agrupamento,
         CAST(x.data_programacao AS date) dt_inicio,
         COALESCE(CAST(x.data_fechamento AS date), DATE 'infinity') fim
    FROM telva_pcp.efd_producao_bloco_k(:codigo_empresa, :data_inicial, :data_final) x
   WHERE x.especie_movimento = 'REP' AND x.operacao = 'R' AND x.producao_conjunta = 0 AND x.tipo_processo <> 'B'
),
grupos AS (
  SELECT p.id_tabela_pcp, p.codigo_produto, p.ordem_custo, p.agrupamento, min(p.dt_inicio) dt_inicio,
         max(p.fim) fim, sum(p.quantidade) quantidade
    FROM producao p
   GROUP BY p.id_tabela_pcp, p.codigo_produto, p.tipo_processo, p.ordem_custo, p.agrupamento
),
sobras AS (
  SELECT s.codigo_produto, s.data_programacao, sum(s.peso) peso
    FROM telva_pcp.efd_sobras_bloco_k(:codigo_empresa, :data_inicial, :data_final) s
   WHERE s.operacao = 'R' AND s.producao_conjunta = 0
   GROUP BY s.codigo_produto, s.data_programacao
),
desossa AS (
  SELECT d.id_tabela_pcp, d.codigo_produto, sum(d.peso) peso
    FROM telva_pec.pesagem_desossa d
   WHERE d.sobra_producao = 0
   GROUP BY d.id_tabela_pcp, d.codigo_produto
)
SELECT /*PRG# 8819*/ 'K260' reg,
       CAST(g.id_tabela_pcp AS varchar) cod_op_os,
       substr(g.codigo_produto, 1, 60) cod_item,
       to_char(g.dt_inicio, 'DDMMYYYY') dt_saida,
       telva_fis.efd_quantidade_k(COALESCE(d.peso, g.quantidade - COALESCE(s.peso, 0))) qtd_saida,
       CASE WHEN g.fim > CAST(:data_final AS date) THEN '' ELSE to_char(g.fim, 'DDMMYYYY') END dt_ret,
       telva_fis.efd_quantidade_k(g.quantidade - COALESCE(s.peso, 0)) qtd_ret,
       g.id_tabela_pcp,
       CAST(g.dt_inicio AS timestamp) dt_inicio,
       CAST(least(g.fim, CAST(:data_final AS date)) AS timestamp) dt_final,
       g.quantidade - COALESCE(s.peso, 0) qtde_enc,
       'P' tipo_material, pr.codigo_material, pr.unidade_medida unid
  FROM grupos g
  LEFT JOIN sobras s ON s.codigo_produto = g.codigo_produto AND s.data_programacao = g.dt_inicio
  LEFT JOIN desossa d ON d.id_tabela_pcp = g.id_tabela_pcp AND d.codigo_produto = g.codigo_produto
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = g.codigo_produto
 ORDER BY g.dt_inicio, cod_item, g.id_tabela_pcp
