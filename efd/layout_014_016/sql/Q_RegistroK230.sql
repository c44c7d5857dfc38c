/* Own production: the batches ('PRD'), hand-booked ledger rows and carcasses of production orders
   on the file's lines not processed by others (from 015 only orders that are not joint), grouped
   per product, process, cost order and the grouping of TIPO_DOC_BLOCO_K (month, day, order). By
   period a group carries the earliest start and the latest end of its orders; by document (the
   CRITERIO blocks the window switches) the dates group too. From 016 the start is moved into the
   period and an end before it to its start. The end is blank after the period (by period: when
   no order of the group ended in it). A group of a product with leftovers in the period, none on
   the group's start day, is left out; QTD_ENC is the rounded quantity less the leftovers of that
   day, in the quantity mask from 016 and as a plain number before it. The children read
   DT_INICIO, DT_FINAL (for an open group the period end), COD_ITEM and QTDE_ENC. */
WITH producao AS (
  SELECT x.codigo_produto, x.tipo_processo, COALESCE(x.ordem_custo, 1) ordem_custo, x.quantidade,
         CASE COALESCE(CAST(:tipo_doc_bloco_k AS integer), 0)
              WHEN 0 THEN to_char(x.data_programacao, 'YYYYMM')
              WHEN 1 THEN to_char(x.data_programacao, 'YYYYMMDD')
              WHEN 2 THEN CAST(x.id_tabela_pcp AS varchar)
              ELSE '' END agrupamento,
         CASE WHEN CAST(:leiaute AS varchar) >= '016'
              THEN greatest(least(CAST(x.data_programacao AS date), CAST(:data_final AS date)), CAST(:data_inicial AS date))
              ELSE CAST(x.data_programacao AS date) END inicio,
         CASE WHEN x.data_fechamento IS NULL OR CAST(x.data_fechamento AS date) > CAST(:data_final AS date) THEN NULL
              WHEN CAST(:leiaute AS varchar) >= '016'
              THEN greatest(CAST(x.data_fechamento AS date), CAST(:data_inicial AS date))
              ELSE CAST(x.data_fechamento AS date) END fim
    FROM telva_pcp.efd014_producao_bloco_k(:codigo_empresa, CAST(:leiaute AS varchar), :data_inicial, :data_final) x
   WHERE ((x.fonte = 'LOTE' AND x.especie_movimento = 'PRD' AND x.operacao <> 'C')
          OR (x.fonte <> 'LOTE' AND x.operacao = 'P'))
     AND (CAST(:leiaute AS varchar) <= '014' OR x.producao_conjunta = 0)
     AND x.tipo_processo <> 'B'
),
grupos AS (
  SELECT p.codigo_produto, p.tipo_processo, p.ordem_custo, p.agrupamento,
         /*CRITERIO-A(I)*/ min(p.inicio) /*CRITERIO-A(F)*/ /*CRITERIO-C(R) p.inicio CRITERIO-C(R)*/ dt_inicio,
         /*CRITERIO-B(I)*/ max(p.fim) /*CRITERIO-B(F)*/ /*CRITERIO-D(R) p.fim CRITERIO-D(R)*/ dt_fim,
         round(sum(p.quantidade), 3) quantidade
    FROM producao p
   GROUP BY p.codigo_produto, p.tipo_processo, p.ordem_custo, p.agrupamento
            /*CRITERIO-I(R) , p.inicio CRITERIO-I(R)*/ /*CRITERIO-J(R) , p.fim CRITERIO-J(R)*/
),
sobras AS (
  SELECT s.codigo_produto, s.data_programacao, sum(s.quantidade) quantidade
    FROM telva_pcp.efd014_sobras_bloco_k(:codigo_empresa, CAST(:leiaute AS varchar), :data_inicial, :data_final) s
   WHERE CAST(:leiaute AS varchar) <= '014' OR s.producao_conjunta = 0
   GROUP BY s.codigo_produto, s.data_programacao
),
documentos AS (
  SELECT g.*, COALESCE(s.quantidade, 0) sobra, g.quantidade - COALESCE(s.quantidade, 0) qtde_enc,
         to_char(g.dt_inicio, 'DDMMYYYY') dt_ini_op,
         CAST(g.ordem_custo AS varchar) || '-' || g.agrupamento cod_doc_op
    FROM grupos g
    LEFT JOIN sobras s ON s.codigo_produto = g.codigo_produto
   WHERE s.codigo_produto IS NULL OR s.data_programacao = g.dt_inicio
)
SELECT /*PRG# 8819*/ 'K230' reg,
       d.dt_ini_op,
       COALESCE(to_char(d.dt_fim, 'DDMMYYYY'), '') dt_fin_op,
       d.cod_doc_op,
       d.codigo_produto cod_item,
       CASE WHEN CAST(:leiaute AS varchar) >= '016' THEN telva_fis.efd_quantidade_k(d.qtde_enc)
            ELSE replace(CAST(trim_scale(d.qtde_enc) AS varchar), '.', ',') END qtd_enc,
       d.tipo_processo,
       telva_fis.efd_quantidade_k(d.quantidade) qtde,
       telva_fis.efd_quantidade_k(d.sobra) qtde_sobra,
       d.agrupamento,
       CAST(d.dt_inicio AS timestamp) dt_inicio,
       CAST(COALESCE(d.dt_fim, CAST(:data_final AS date)) AS timestamp) dt_final,
       d.qtde_enc,
       'P' tipo_material, pr.codigo_material, pr.unidade_medida unid
  FROM documentos d
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = d.codigo_produto
 ORDER BY d.cod_doc_op, d.dt_ini_op, cod_item, dt_fin_op
