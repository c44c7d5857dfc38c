/* The products of the joint document COD_DOC_OP: the production rows and groups of K290, also per
   product, each without it when its product has leftovers of joint production in the period none
   of which on its start day; summed per product. QTD is the sum before the leftovers, as a plain
   number; QTDE_ENC the rounded sums less the leftovers, what the product's offal is shared by.
   DT_INICIO and DT_FINAL carry the K290 row's range (INICIO_OP, FINAL_OP) to that offal. */
WITH producao AS (
  SELECT x.codigo_produto, x.tipo_processo, COALESCE(x.ordem_custo, 1) ordem_custo, x.quantidade,
#include producao_conjunta_014
),
grupos AS (
  SELECT p.codigo_produto, p.ordem_custo, p.agrupamento,
         /*CRITERIO-A(I)*/ min(p.inicio) /*CRITERIO-A(F)*/ /*CRITERIO-C(R) p.inicio CRITERIO-C(R)*/ dt_inicio,
         sum(p.quantidade) quantidade
    FROM producao p
   GROUP BY p.codigo_produto, p.tipo_processo, p.ordem_custo, p.agrupamento
            /*CRITERIO-I(R) , p.inicio CRITERIO-I(R)*/ /*CRITERIO-J(R) , p.fim CRITERIO-J(R)*/
),
sobras AS (
  SELECT s.codigo_produto, s.data_programacao, sum(s.quantidade) quantidade
    FROM telva_pcp.efd014_sobras_bloco_k(:codigo_empresa, CAST(:leiaute AS varchar), :data_inicial, :data_final) s
   WHERE s.producao_conjunta = 1
   GROUP BY s.codigo_produto, s.data_programacao
),
documentos AS (
  SELECT g.codigo_produto, g.quantidade, round(g.quantidade, 3) - COALESCE(s.quantidade, 0) qtde_enc
    FROM grupos g
    LEFT JOIN sobras s ON s.codigo_produto = g.codigo_produto
   WHERE (s.codigo_produto IS NULL OR s.data_programacao = g.dt_inicio)
     AND CAST(g.ordem_custo AS varchar) || '-' || g.agrupamento = CAST(:cod_doc_op AS varchar)
)
SELECT /*PRG# 8819*/ 'K291' reg,
       d.codigo_produto cod_item,
       sum(d.quantidade) qtd,
       sum(d.qtde_enc) qtde_enc,
       CAST(:inicio_op AS timestamp) dt_inicio, CAST(:final_op AS timestamp) dt_final,
       'P' tipo_material, max(pr.codigo_material) codigo_material, max(pr.unidade_medida) unid
  FROM documentos d
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = d.codigo_produto
 GROUP BY d.codigo_produto
 ORDER BY cod_item
