/* Processing by third parties: what orders on the lines of the file of process 'B' produced,
   closed in the period, for products booked by hand or orders of origin 'B'; per closing day and
   product. From layout 015 an order of joint production is left to K290. Layouts 011 to 018 read
   it. K255 reads DATA_ENCERRAMENTO and CODIGO_PRODUTO. */
SELECT /*PRG# 8819*/ 'K250' reg,
       to_char(CAST(t.data_fechamento AS date), 'DDMMYYYY') dt_prod,
       substr(i.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(sum(i.quantidade_produzida)) qtd,
       CAST(CAST(t.data_fechamento AS date) AS timestamp) data_encerramento,
       i.codigo_produto,
       'P' tipo_material, max(p.codigo_material) codigo_material, max(p.unidade_medida) unid
  FROM telva_pcp.item_tabela_pcp i
  JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
  JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  LEFT JOIN telva_ven.produto p ON p.codigo_produto = i.codigo_produto
 WHERE l.codigo_empresa IN (
#include empresas_do_arquivo
                           )
   AND l.tipo_processo = 'B'
   -- a joint production order is K290's where the layout writes K290 (from 015), else it is here
   AND (CAST(:leiaute AS varchar) <= '014' OR COALESCE(t.producao_conjunta, 0) = 0)
   AND t.situacao <> 'C'
   AND (p.movimentacao_producao = 'M' OR t.origem = 'B')
   AND t.data_fechamento >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND t.data_fechamento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
 GROUP BY CAST(t.data_fechamento AS date), i.codigo_produto
 ORDER BY CAST(t.data_fechamento AS date), i.codigo_produto
