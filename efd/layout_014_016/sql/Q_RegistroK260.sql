/* Reprocessing and repair: the 'REP' batches, hand-booked ledger rows and carcasses of orders 'R'
   that are not joint, on the file's lines not processed by others; per product, process, cost
   order, grouping and order. The start is the scheduling day as it is; the return is blank after
   the period. A group of a product with leftovers of reprocessing in the period, none on the
   group's start day, is left out. QTD_SAIDA is the deboning weight of the product under the order
   when there is one, else the quantity less the leftovers of the start day, which is QTD_RET. The
   children read ID_TABELA_PCP, DT_INICIO, DT_FINAL (for an open order the period end), COD_ITEM
   and QTDE_ENC. */
WITH producao AS (
  SELECT x.id_tabela_pcp, x.codigo_produto, x.tipo_processo, COALESCE(x.ordem_custo, 1) ordem_custo, x.quantidade,
#include producao_bloco_k_014
   WHERE ((x.fonte = 'LOTE' AND x.especie_movimento = 'REP' AND x.operacao <> 'C')
          OR (x.fonte <> 'LOTE' AND x.operacao = 'R'))
     AND x.producao_conjunta = 0
     AND x.tipo_processo <> 'B'
),
grupos AS (
  SELECT p.id_tabela_pcp, p.codigo_produto, p.tipo_processo, p.ordem_custo, p.agrupamento,
         /*CRITERIO-A(I)*/ min(p.inicio) /*CRITERIO-A(F)*/ /*CRITERIO-C(R) p.inicio CRITERIO-C(R)*/ dt_inicio,
         /*CRITERIO-B(I)*/ max(p.fim) /*CRITERIO-B(F)*/ /*CRITERIO-D(R) p.fim CRITERIO-D(R)*/ dt_fim,
         round(sum(p.quantidade), 3) quantidade
    FROM producao p
   GROUP BY p.id_tabela_pcp, p.codigo_produto, p.tipo_processo, p.ordem_custo, p.agrupamento
            /*CRITERIO-I(R) , p.inicio CRITERIO-I(R)*/ /*CRITERIO-J(R) , p.fim CRITERIO-J(R)*/
),
sobras AS (
  SELECT s.codigo_produto, s.data_programacao, sum(s.quantidade) quantidade
    FROM telva_pcp.efd014_sobras_bloco_k(:codigo_empresa, CAST(:leiaute AS varchar), :data_inicial, :data_final) s
   WHERE s.operacao = 'R' AND s.producao_conjunta = 0
   GROUP BY s.codigo_produto, s.data_programacao
),
desossa AS (
  SELECT d.id_tabela_pcp, d.codigo_produto, sum(d.peso) peso
    FROM telva_pec.pesagem_desossa d
   GROUP BY d.id_tabela_pcp, d.codigo_produto
),
documentos AS (
  SELECT g.*, g.quantidade - COALESCE(s.quantidade, 0) qtde_enc,
         CAST(g.ordem_custo AS varchar) || '-' || g.agrupamento cod_doc_op,
         to_char(g.dt_inicio, 'DDMMYYYY') dt_ini_op
    FROM grupos g
    LEFT JOIN sobras s ON s.codigo_produto = g.codigo_produto
   WHERE s.codigo_produto IS NULL OR s.data_programacao = g.dt_inicio
)
SELECT /*PRG# 8819*/ 'K260' reg,
       CAST(d.id_tabela_pcp AS varchar) cod_op_os,
       d.codigo_produto cod_item,
       d.dt_ini_op dt_saida,
       telva_fis.efd_quantidade_k(COALESCE(w.peso, d.qtde_enc)) qtd_saida,
       COALESCE(to_char(d.dt_fim, 'DDMMYYYY'), '') dt_ret,
       telva_fis.efd_quantidade_k(d.qtde_enc) qtd_ret,
       d.id_tabela_pcp,
       CAST(d.dt_inicio AS timestamp) dt_inicio,
       CAST(COALESCE(d.dt_fim, CAST(:data_final AS date)) AS timestamp) dt_final,
       d.qtde_enc,
       'P' tipo_material, pr.codigo_material, pr.unidade_medida unid
  FROM documentos d
  LEFT JOIN desossa w ON w.id_tabela_pcp = d.id_tabela_pcp AND w.codigo_produto = d.codigo_produto
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = d.codigo_produto
 ORDER BY d.cod_doc_op, d.dt_ini_op, cod_item, cod_op_os
