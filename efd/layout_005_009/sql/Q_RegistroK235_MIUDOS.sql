/* The offal an order consumed: the product each species slaughtered in the period on the
   company's lines is received as, when it is a raw material of the produced product's group;
   per day, the production weight of that group: the yield lots of own production under the
   order's production tables (telva_fis.bloco_k230 of the settlement) not cancelled before they
   were produced, the yield weighings of own production of the company, the entries booked by
   hand for the items of those tables of own production whose group measures the yield by hand,
   and the carcasses (both halves) of the company's lines. Lines by the date as written (day
   first); the substitute is the one the produced product's sheet allows for the received
   product's material (telva_fis.efd009_substituto_k235). */
WITH faixa AS (
  SELECT date_trunc('day', CAST(:data_inicial AS timestamp)) inicio,
         date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day' fim
),
tabelas AS (
  SELECT k.id_tabela_pcp
    FROM telva_fis.bloco_k230 k
   WHERE k.id_apuracao_icms = :id_apuracao_icms AND k.numero_op = :numero_op AND k.codigo_produto = :codigo_produto
),
grupos AS (
  SELECT g.id_grupo FROM telva_pcp.grupo_materia_prima g WHERE g.codigo_produto = :codigo_produto
),
carcacas AS (
  SELECT CAST(a.data AS date) dia, c.peso1 + c.peso2 peso, e.codigo_produto, mr.codigo_produto recebido
    FROM telva_pec.lote_abate a
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = a.id_linha_producao
    JOIN telva_pec.carcaca_pesagem c ON c.id_lote_abate = a.id_lote_abate
    JOIN telva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
    LEFT JOIN telva_mat.material mr ON mr.codigo_material = e.codigo_material_recebimento
    CROSS JOIN faixa f
   WHERE l.codigo_empresa = :codigo_empresa
     AND a.data >= f.inicio AND a.data < f.fim
),
recebidos AS (
  SELECT DISTINCT c.recebido codigo_produto, g.id_grupo
    FROM carcacas c
    JOIN telva_pcp.grupo_materia_prima g ON g.codigo_produto = c.recebido
   WHERE g.id_grupo IN (SELECT id_grupo FROM grupos)
),
producao AS (
  SELECT b.codigo_produto, CAST(b.data_producao AS date) dia, b.peso
    FROM telva_pcp.lote_entrada b
    JOIN telva_pcp.parametro_lote pl ON pl.id_parametro_lote = b.id_parametro_lote
    CROSS JOIN faixa f
   WHERE b.id_tabela_pcp IN (SELECT t.id_tabela_pcp FROM tabelas t)
     AND pl.origem = 'M' AND pl.rendimento = 1
     AND (b.data_cancelamento IS NULL OR b.data_cancelamento >= b.data_producao)
     AND b.data_producao >= f.inicio AND b.data_producao < f.fim
  UNION ALL
  SELECT w.codigo_produto, CAST(w.data_movimento AS date), w.peso
    FROM telva_pcp.pesagem_produto w
    JOIN telva_pcp.parametro_lote pl ON pl.id_parametro_lote = w.id_parametro_lote
    CROSS JOIN faixa f
   WHERE pl.origem = 'M' AND pl.rendimento = 1
     AND w.codigo_empresa = :codigo_empresa
     AND w.data_movimento >= f.inicio AND w.data_movimento < f.fim
  UNION ALL
  SELECT i.codigo_produto, CAST(s.data_saldo AS date), s.quantidade
    FROM telva_mat.conta_corrente_estoque s
    JOIN telva_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = s.id_item_tabela_pcp
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
    JOIN telva_pcp.grupo_materia_prima gm ON gm.codigo_produto = i.codigo_produto
    JOIN telva_pcp.grupo gr ON gr.id_grupo = gm.id_grupo
    CROSS JOIN faixa f
   WHERE s.operacao = 'E'
     AND t.id_tabela_pcp IN (SELECT x.id_tabela_pcp FROM tabelas x)
     AND COALESCE(t.origem, 'M') = 'M'
     AND gr.apuracao_rendimento = 'M'
     AND s.data_saldo >= f.inicio AND s.data_saldo < f.fim
  UNION ALL
  SELECT c.codigo_produto, c.dia, c.peso
    FROM carcacas c
),
consumo AS (
  SELECT r.codigo_produto, p.dia, sum(p.peso) peso
    FROM recebidos r
    JOIN telva_pcp.grupo_materia_prima gm ON gm.id_grupo = r.id_grupo
    JOIN producao p ON p.codigo_produto = gm.codigo_produto
   GROUP BY r.codigo_produto, p.dia
)
SELECT /*PRG# 8819*/ 'K235' reg,
       to_char(x.dia, 'ddmmyyyy') dt_saida,
       substr(x.codigo_produto, 1, 60) cod_item,
       telva_fis.efd_quantidade_k(x.peso) qtd_enc,
       COALESCE(telva_fis.efd009_substituto_k235(CAST(:codigo_produto AS varchar), pr.codigo_material), ' ') cod_ins_subst,
       'P' tipo_material, pr.codigo_material, pr.unidade_medida unid
  FROM consumo x
  LEFT JOIN telva_ven.produto pr ON pr.codigo_produto = x.codigo_produto
 ORDER BY dt_saida, cod_item
