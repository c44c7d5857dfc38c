/* Own production: the batches, hand-booked stock moves and carcasses of non-joint production orders
   on the own lines of the file, grouped per product, cost order and the grouping of
   TIPO_AGRUPAMENTO (month, day or order). By period a group carries the earliest start and the
   latest end of its orders; by document (the CRITERIO blocks the window switches) the dates group
   too. QTD_ENC is the quantity less the leftovers of the product of the start day of the group. The
   children read DT_INICIO, DT_FINAL (the end of their range: the end of the period for an order
   still open), COD_ITEM and QTDE_ENC. */
WITH producao AS (
  SELECT x.codigo_produto, x.tipo_processo, x.ordem_custo, x.quantidade,
         CASE COALESCE(CAST(:tipo_doc_bloco_k AS integer), 0)
              WHEN 0 THEN to_char(x.data_programacao, 'YYYYMM')
              WHEN 1 THEN to_char(x.data_programacao, 'YYYYMMDD')
              ELSE CAST(x.id_tabela_pcp AS varchar) END agrupamento,
         CAST(greatest(least(x.data_programacao, CAST(:data_final AS timestamp)),
                       CAST(:data_inicial AS timestamp)) AS date) dt_inicio,
         COALESCE(CAST(x.data_fechamento AS date), DATE 'infinity') fim
    FROM telva_pcp.efd_producao_bloco_k(:codigo_empresa, :data_inicial, :data_final) x
   WHERE x.especie_movimento = 'PRD' AND x.operacao = 'P' AND x.producao_conjunta = 0 AND x.tipo_processo <> 'B'
),
grupos AS (
  SELECT p.codigo_produto, p.ordem_custo, p.agrupamento,
         /*CRITERIO-A(I)*/ min(p.dt_inicio) /*CRITERIO-A(F)*/ /*CRITERIO-C(R) p.dt_inicio CRITERIO-C(R)*/ dt_inicio,
         /*CRITERIO-B(I)*/ max(p.fim) /*CRITERIO-B(F)*/ /*CRITERIO-D(R) p.fim CRITERIO-D(R)*/ fim,
         sum(p.quantidade) quantidade
    FROM producao p
   GROUP BY p.codigo_produto, p.tipo_processo, p.ordem_custo, p.agrupamento
            /*CRITERIO-G(R) , p.dt_inicio, p.fim CRITERIO-G(R)*/
),
sobras AS (
  SELECT s.codigo_produto, s.data_programacao, sum(s.peso) peso
    FROM telva_pcp.efd_sobras_bloco_k(:codigo_empresa, :data_inicial, :data_final) s
   WHERE s.operacao = 'P' AND s.producao_conjunta = 0
   GROUP BY s.codigo_produto, s.data_programacao
)
SELECT /*PRG# 8819*/ 'K230' reg,
       to_char(g.dt_inicio, 'DDMMYYYY') dt_ini_op,
       CASE WHEN g.fim > CAST(:data_final AS date) THEN ''
            ELSE to_char(greatest(g.fim, CAST(:data_inicial AS date)), 'DDMMYYYY') END dt_fin_op,
       COALESCE(CAST(g.ordem_custo AS varchar), '1') || '-' || g.agrupamento cod_doc_op,
       substr(g.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(g.quantidade - COALESCE(s.peso, 0)) qtd_enc,
       CAST(g.dt_inicio AS timestamp) dt_inicio,
       CAST(least(greatest(g.fim, CAST(:data_inicial AS date)), CAST(:data_final AS date)) AS timestamp) dt_final,
       g.quantidade - COALESCE(s.peso, 0) qtde_enc,
       'P' tipo_material, pr.codigo_material, pr.unidade_medida unid
  FROM grupos g
  LEFT JOIN sobras s ON s.codigo_produto = g.codigo_produto AND s.data_programacao = g.dt_inicio
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = g.codigo_produto
 ORDER BY cod_doc_op, g.dt_inicio, cod_item
