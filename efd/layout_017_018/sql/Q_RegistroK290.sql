/* Joint production: the batches, stock moves and carcasses of joint orders on the own lines of the
   file, grouped without the product, per cost order and grouping. Start and end are not moved into
   the period; the end is blank while an order is open at the end of the period. K291 reads
   COD_DOC_OP; K292 DT_INICIO and DT_FINAL. */
WITH producao AS (
  SELECT x.ordem_custo,
         CASE COALESCE(CAST(:tipo_doc_bloco_k AS integer), 0)
              WHEN 0 THEN to_char(x.data_programacao, 'YYYYMM')
              WHEN 1 THEN to_char(x.data_programacao, 'YYYYMMDD')
              ELSE CAST(x.id_tabela_pcp AS varchar) END agrupamento,
         CAST(x.data_programacao AS date) dt_inicio,
         COALESCE(CAST(x.data_fechamento AS date), DATE 'infinity') fim
    FROM telva_pcp.efd_producao_bloco_k(:codigo_empresa, :data_inicial, :data_final) x
   WHERE x.especie_movimento = 'PRD' AND x.operacao = 'P' AND x.producao_conjunta = 1 AND x.tipo_processo <> 'B'
),
grupos AS (
  SELECT p.ordem_custo, p.agrupamento,
         /*CRITERIO-A(I)*/ min(p.dt_inicio) /*CRITERIO-A(F)*/ /*CRITERIO-C(R) p.dt_inicio CRITERIO-C(R)*/ dt_inicio,
         /*CRITERIO-B(I)*/ max(p.fim) /*CRITERIO-B(F)*/ /*CRITERIO-D(R) p.fim CRITERIO-D(R)*/ fim
    FROM producao p
   GROUP BY p.ordem_custo, p.agrupamento /*CRITERIO-G(R) , p.dt_inicio, p.fim CRITERIO-G(R)*/
)
SELECT /*PRG# 8819*/ 'K290' reg,
       to_char(g.dt_inicio, 'DDMMYYYY') dt_ini_op,
       CASE WHEN g.fim > CAST(:data_final AS date) THEN '' ELSE to_char(g.fim, 'DDMMYYYY') END dt_fin_op,
       COALESCE(CAST(g.ordem_custo AS varchar), '1') || '-' || g.agrupamento cod_doc_op,
       CAST(g.dt_inicio AS timestamp) dt_inicio,
       CAST(least(g.fim, CAST(:data_final AS date)) AS timestamp) dt_final
  FROM grupos g
 ORDER BY cod_doc_op, g.dt_inicio
