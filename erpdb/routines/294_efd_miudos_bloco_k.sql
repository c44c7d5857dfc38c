-- The offal that block K reports as consumed: the heads slaughtered in a range, shared among
-- the products made from their raw material in proportion to what each produced.

-- The stock ledger of materials, as far as the offal reads it: the entries ('E') that book an
-- order item's production by hand. The ledger's own file creates it; the columns read here
-- are added when it lacks them.
CREATE TABLE IF NOT EXISTS telva_mat.conta_corrente_estoque (
  sequencial_conta_corrente  numeric(12) PRIMARY KEY,
  codigo_material            numeric(12),
  operacao                   varchar(1),
  quantidade                 numeric(15,3),
  data_saldo                 timestamp(0)
);
ALTER TABLE telva_mat.conta_corrente_estoque
  ADD COLUMN IF NOT EXISTS operacao varchar(1),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,3),
  ADD COLUMN IF NOT EXISTS data_saldo timestamp(0),
  ADD COLUMN IF NOT EXISTS id_item_tabela_pcp numeric(12);
GRANT SELECT ON telva_mat.conta_corrente_estoque TO telva_user;

-- Per raw-material product of the slaughter batches of the range on the file's lines (the
-- product of the species' reception material) whose raw-material group is that of the
-- produced product: the heads (carcasses weighed), the production weight of that group in the
-- range and its latest production day. The production weight adds the batches and the product
-- weighings of yield parameters of own production, the entries booked by hand for order items
-- and the carcass weights. Joint production (p_conjunta 1) counts the batches of joint orders
-- and, of batches and weighings, only products with a technical sheet, and the hand-booked
-- entries of every order; otherwise the batches and entries of orders that are not joint.
-- A group that produced no weight gives no row: its heads cannot be shared.
CREATE OR REPLACE FUNCTION telva_pcp.efd_miudos_bloco_k(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                        p_data_final timestamp, p_codigo_produto varchar,
                                                        p_conjunta numeric)
RETURNS TABLE (codigo_produto varchar, cabecas numeric, peso_producao numeric, data_producao timestamp)
LANGUAGE sql STABLE AS $$
  WITH empresas AS (
    SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, 1) codigo_empresa
  ),
  faixa AS (
    SELECT date_trunc('day', p_data_inicial) inicio, date_trunc('day', p_data_final) + INTERVAL '1 day' fim
  ),
  carcacas AS (
    SELECT a.data, c.peso1 + c.peso2 peso, e.codigo_produto, mr.codigo_produto materia_prima
      FROM telva_pec.lote_abate a
      JOIN telva_pcp.linha_producao l ON l.id_linha_producao = a.id_linha_producao
      JOIN telva_pec.carcaca_pesagem c ON c.id_lote_abate = a.id_lote_abate
      JOIN telva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
      LEFT JOIN telva_mat.material mr ON mr.codigo_material = e.codigo_material_recebimento
      CROSS JOIN faixa f
     WHERE l.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
       AND a.data >= f.inicio AND a.data < f.fim
  ),
  materias AS (
    SELECT c.materia_prima, count(*) cabecas, g.id_grupo
      FROM carcacas c
      JOIN telva_pcp.grupo_materia_prima g ON g.codigo_produto = c.materia_prima
     WHERE g.id_grupo IN (SELECT gp.id_grupo FROM telva_pcp.grupo_materia_prima gp
                           WHERE gp.codigo_produto = p_codigo_produto)
     GROUP BY c.materia_prima, g.id_grupo
  ),
  producao AS (
    SELECT b.codigo_produto, b.data_producao data, b.peso
      FROM telva_pcp.lote_entrada b
      JOIN telva_pcp.parametro_lote pl ON pl.id_parametro_lote = b.id_parametro_lote
      JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = b.id_tabela_pcp
      JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
      JOIN telva_pcp.grupo_materia_prima gm ON gm.codigo_produto = b.codigo_produto
      LEFT JOIN telva_pcp.grupo gr ON gr.id_grupo = gm.id_grupo
      CROSS JOIN faixa f
     WHERE pl.origem = 'M' AND pl.rendimento = 1
       AND COALESCE(gr.apuracao_rendimento, 'P') = 'P'
       AND COALESCE(t.producao_conjunta, 0) = p_conjunta
       AND t.situacao <> 'C'
       AND l.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
       AND (p_conjunta = 0 OR EXISTS (SELECT 1 FROM telva_pcp.ficha_tecnica ft WHERE ft.codigo_produto = b.codigo_produto))
       AND b.data_producao >= f.inicio AND b.data_producao < f.fim
    UNION ALL
    SELECT w.codigo_produto, w.data_movimento, w.peso
      FROM telva_pcp.pesagem_produto w
      JOIN telva_pcp.parametro_lote pl ON pl.id_parametro_lote = w.id_parametro_lote
      CROSS JOIN faixa f
     WHERE pl.origem = 'M' AND pl.rendimento = 1
       AND w.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
       AND (p_conjunta = 0 OR EXISTS (SELECT 1 FROM telva_pcp.ficha_tecnica ft WHERE ft.codigo_produto = w.codigo_produto))
       AND w.data_movimento >= f.inicio AND w.data_movimento < f.fim
    UNION ALL
    SELECT i.codigo_produto, s.data_saldo, s.quantidade
      FROM telva_mat.conta_corrente_estoque s
      JOIN telva_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = s.id_item_tabela_pcp
      JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
      JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
      CROSS JOIN faixa f
     WHERE s.operacao = 'E'
       AND COALESCE(t.origem, 'M') = 'M'
       AND (p_conjunta = 1 OR COALESCE(t.producao_conjunta, 0) = 0)
       AND l.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
       AND s.data_saldo >= f.inicio AND s.data_saldo < f.fim
    UNION ALL
    SELECT c.codigo_produto, c.data, c.peso
      FROM carcacas c
  )
  SELECT m.materia_prima, m.cabecas, sum(p.peso), max(p.data)
    FROM materias m
    JOIN telva_pcp.grupo_materia_prima gm ON gm.id_grupo = m.id_grupo
    JOIN producao p ON p.codigo_produto = gm.codigo_produto
   GROUP BY m.materia_prima, m.cabecas
  HAVING sum(p.peso) > 0
$$;
GRANT EXECUTE ON FUNCTION telva_pcp.efd_miudos_bloco_k(numeric, timestamp, timestamp, varchar, numeric) TO telva_user;
