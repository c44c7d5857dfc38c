/* Own production of the period: the batches, hand-booked stock moves and carcasses of the orders
   on the company's lines, grouped per product, process, cost order and the grouping of
   TIPO_AGRUPAMENTO (month, day or order). By period a group carries the earliest start and the
   latest end of its orders; by document (the CRITERIO blocks the window switches) the dates group
   too. An order closed after the period, or not closed, has no end. QTDE_ENC is the quantity
   less the leftovers of the product on the start day of the group, written as a quantity and
   never below zero (leftovers above the production leave nothing). Layout 010 takes orders of
   every kind and process. The children read DT_INICIO, DT_FINAL, COD_ITEM and PESO_PRODUZIDO,
   that quantity as a number. */
WITH producao AS (
  SELECT x.codigo_produto, x.tipo_processo, COALESCE(x.ordem_custo, 1) ordem_custo, x.quantidade,
         CASE COALESCE(CAST(:tipo_doc_bloco_k AS integer), 0)
              WHEN 0 THEN to_char(x.data_programacao, 'YYYYMM')
              WHEN 1 THEN to_char(x.data_programacao, 'YYYYMMDD')
              WHEN 2 THEN CAST(x.id_tabela_pcp AS varchar)
              ELSE '' END agrupamento,
         CAST(x.data_programacao AS date) dt_inicio,
         CASE WHEN x.data_fechamento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
              THEN CAST(x.data_fechamento AS date) END dt_fim
    FROM telva_pcp.efd_producao_bloco_k(:codigo_empresa, :data_inicial, :data_final) x
   WHERE x.especie_movimento = 'PRD'
     AND (CAST(:leiaute AS varchar) = '010' OR (x.operacao <> 'C' AND x.tipo_processo <> 'B'))
),
grupos AS (
  SELECT p.codigo_produto, p.tipo_processo, p.ordem_custo, p.agrupamento,
         /*CRITERIO-E(I)*/ min(p.dt_inicio) /*CRITERIO-E(F)*/ /*CRITERIO-G(R) p.dt_inicio CRITERIO-G(R)*/ dt_inicio,
         /*CRITERIO-F(I)*/ max(p.dt_fim) /*CRITERIO-F(F)*/ /*CRITERIO-H(R) p.dt_fim CRITERIO-H(R)*/ dt_fim,
         sum(p.quantidade) quantidade
    FROM producao p
   GROUP BY p.codigo_produto, p.tipo_processo, p.ordem_custo, p.agrupamento
            /*CRITERIO-I(R) , p.dt_inicio CRITERIO-I(R)*/ /*CRITERIO-J(R) , p.dt_fim CRITERIO-J(R)*/
),
sobras AS (
  SELECT s.codigo_produto, s.data_programacao, sum(s.peso) peso
    FROM telva_pcp.efd_sobras_bloco_k(:codigo_empresa, :data_inicial, :data_final) s
   WHERE (CAST(:leiaute AS varchar) = '010' OR s.operacao <> 'C')
     AND NOT EXISTS (SELECT 1 FROM telva_pcp.grupo_materia_prima gm
                       JOIN telva_pcp.grupo g ON g.id_grupo = gm.id_grupo
                      WHERE gm.codigo_produto = s.codigo_produto
                        AND COALESCE(NULLIF(g.apuracao_rendimento, ''), 'P') <> 'P')
   GROUP BY s.codigo_produto, s.data_programacao
)
SELECT /*PRG# 8819*/ 'K230' reg,
       /*CRITERIO-A(I)*/ to_char(g.dt_inicio, 'DDMMYYYY') /*CRITERIO-A(F)*/
       /*CRITERIO-C(R) to_char(g.dt_inicio, 'DDMMYYYY') CRITERIO-C(R)*/ dt_ini_op,
       /*CRITERIO-B(I)*/ to_char(g.dt_fim, 'DDMMYYYY') /*CRITERIO-B(F)*/
       /*CRITERIO-D(R) to_char(g.dt_fim, 'DDMMYYYY') CRITERIO-D(R)*/ dt_fin_op,
       CAST(g.ordem_custo AS varchar) || '-' || g.agrupamento cod_doc_op,
       substr(g.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(greatest(g.quantidade - COALESCE(s.peso, 0), 0)) qtde_enc,
       g.tipo_processo,
       g.quantidade qtde,
       COALESCE(s.peso, 0) qtde_sobra,
       g.agrupamento,
       CAST(g.dt_inicio AS timestamp) dt_inicio,
       CAST(g.dt_fim AS timestamp) dt_final,
       'P' tipo_material, pr.codigo_material, pr.unidade_medida unid,
       greatest(g.quantidade - COALESCE(s.peso, 0), 0) peso_produzido
  FROM grupos g
  LEFT JOIN sobras s ON s.codigo_produto = g.codigo_produto AND s.data_programacao = g.dt_inicio
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = g.codigo_produto
 ORDER BY cod_doc_op, to_char(g.dt_inicio, 'DDMMYYYY'), cod_item
