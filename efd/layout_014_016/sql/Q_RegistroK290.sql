/* Joint production: the 'PRD' batches, hand-booked ledger rows and carcasses of joint orders on
   the file's lines not processed by others, grouped without the product, per process, cost order
   and grouping; one line per document code, dates and grouping. Start and end are not moved into
   the period; the end is blank after it. K291 reads COD_DOC_OP; K292 DT_INICIO and DT_FINAL (for
   an open document the period end). */
WITH producao AS (
  SELECT x.tipo_processo, COALESCE(x.ordem_custo, 1) ordem_custo,
#include producao_conjunta_014
),
grupos AS (
  SELECT p.ordem_custo, p.agrupamento,
         /*CRITERIO-A(I)*/ min(p.inicio) /*CRITERIO-A(F)*/ /*CRITERIO-C(R) p.inicio CRITERIO-C(R)*/ dt_inicio,
         /*CRITERIO-B(I)*/ max(p.fim) /*CRITERIO-B(F)*/ /*CRITERIO-D(R) p.fim CRITERIO-D(R)*/ dt_fim
    FROM producao p
   GROUP BY p.tipo_processo, p.ordem_custo, p.agrupamento
            /*CRITERIO-I(R) , p.inicio CRITERIO-I(R)*/ /*CRITERIO-J(R) , p.fim CRITERIO-J(R)*/
),
documentos AS (
  SELECT DISTINCT to_char(g.dt_inicio, 'DDMMYYYY') dt_ini_op, COALESCE(to_char(g.dt_fim, 'DDMMYYYY'), '') dt_fin_op,
         CAST(g.ordem_custo AS varchar) || '-' || g.agrupamento cod_doc_op, g.agrupamento,
         g.dt_inicio, COALESCE(g.dt_fim, CAST(:data_final AS date)) dt_final
    FROM grupos g
)
SELECT /*PRG# 8819*/ 'K290' reg, d.dt_ini_op, d.dt_fin_op, d.cod_doc_op, d.agrupamento,
       CAST(d.dt_inicio AS timestamp) dt_inicio, CAST(d.dt_final AS timestamp) dt_final
  FROM documentos d
 ORDER BY d.cod_doc_op, d.dt_ini_op, d.dt_fin_op
