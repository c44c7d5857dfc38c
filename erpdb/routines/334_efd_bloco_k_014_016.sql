-- What block K of the EFD layouts 014 to 016 reads of production: the production of the period
-- and its leftovers, and the offal a product consumed, each for the companies the layout's file
-- covers (telva_fis.efd_empresas_leiaute: from 016 every company of the CNPJ, before it the
-- company alone).

-- The note's issue date: the movements of composite entry items are dated by it before 016.
ALTER TABLE telva_mat.nota_entrada ADD COLUMN IF NOT EXISTS data_emissao timestamp(0);

-- The production rows of the period on the lines of the file's companies, with what the
-- registers group them by: the order's kind, origin and joint flag, the line's process, the
-- cost order of the product's family (empty without one). Three sources: the entry batches of
-- products produced by batches, the ledger rows of order items of products booked by hand
-- (MOVIMENTACAO_PRODUCAO 'M'), and the carcasses of the closed slaughter batches. The quantity
-- is the weight for products kept in KG, else the pieces (one per carcass). FONTE names the
-- source ('LOTE', 'MANUAL', 'ABATE'); a stock move or a carcass takes its order's kind as
-- ESPECIE_MOVIMENTO: 'REP' for reprocessing, else 'PRD'.
CREATE OR REPLACE FUNCTION telva_pcp.efd014_producao_bloco_k(p_codigo_empresa numeric, p_leiaute varchar,
                                                             p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (fonte varchar, id_tabela_pcp numeric, codigo_produto varchar, especie_movimento varchar, operacao varchar,
               origem varchar, producao_conjunta numeric, tipo_processo varchar, ordem_custo numeric,
               data_programacao timestamp, data_fechamento timestamp, quantidade numeric)
LANGUAGE sql STABLE AS $$
  WITH empresas AS (
    SELECT telva_fis.efd_empresas_leiaute(p_codigo_empresa, p_leiaute) codigo_empresa
  ),
  faixa AS (
    SELECT date_trunc('day', p_data_inicial) inicio, date_trunc('day', p_data_final) + INTERVAL '1 day' fim
  )
  SELECT 'LOTE'::varchar, t.id_tabela_pcp, b.codigo_produto, b.especie_movimento, COALESCE(t.operacao, 'P'), COALESCE(t.origem, 'M'),
         COALESCE(t.producao_conjunta, 0), COALESCE(l.tipo_processo, ''), fm.ordem_custo,
         t.data_programacao, t.data_fechamento,
         CASE WHEN COALESCE(p.unidade_medida, m.unidade_medida) = 'KG' THEN b.peso ELSE b.quantidade END
    FROM telva_pcp.lote_entrada b
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = b.id_tabela_pcp
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = b.codigo_produto
    LEFT JOIN telva_mat.material m ON m.codigo_material = p.codigo_material
    LEFT JOIN telva_mat.familia fm ON fm.codigo_familia = m.codigo_familia
    CROSS JOIN faixa f
   WHERE l.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND t.situacao <> 'C'
     AND COALESCE(p.movimentacao_producao, '') <> 'M'
     AND b.data_producao >= f.inicio AND b.data_producao < f.fim
  UNION ALL
  SELECT 'MANUAL'::varchar, t.id_tabela_pcp, c.codigo_produto, CASE t.operacao WHEN 'R' THEN 'REP' ELSE 'PRD' END,
         COALESCE(t.operacao, 'P'), COALESCE(t.origem, 'M'), COALESCE(t.producao_conjunta, 0),
         COALESCE(l.tipo_processo, ''), fm.ordem_custo, t.data_programacao, t.data_fechamento,
         CASE WHEN COALESCE(p.unidade_medida, m.unidade_medida) = 'KG' THEN c.quantidade ELSE c.quantidade2 END
    FROM telva_pcp.item_tabela_pcp i
    JOIN telva_ven.conta_corrente_produto c ON c.sequencial_conta_corrente = i.sequencial_conta_corrente
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
    JOIN telva_ven.produto p ON p.codigo_produto = c.codigo_produto
    LEFT JOIN telva_mat.material m ON m.codigo_material = p.codigo_material
    LEFT JOIN telva_mat.familia fm ON fm.codigo_familia = m.codigo_familia
    CROSS JOIN faixa f
   WHERE l.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND t.situacao <> 'C'
     AND p.movimentacao_producao = 'M'
     AND c.data_saldo >= f.inicio AND c.data_saldo < f.fim
  UNION ALL
  -- A slaughter day of a line goes to one order of origin 'M' of a line of the file scheduled
  -- that day on that line, for each kind of order (production or reprocessing, joint or not);
  -- of several of one kind, the lowest key, so that every run gives the carcasses to the same.
  SELECT 'ABATE'::varchar, o.id_tabela_pcp, e.codigo_produto, CASE o.operacao WHEN 'R' THEN 'REP' ELSE 'PRD' END,
         o.operacao, 'M', o.producao_conjunta, COALESCE(l.tipo_processo, ''), fm.ordem_custo,
         o.data_programacao, o.data_fechamento,
         CASE WHEN COALESCE(p.unidade_medida, m.unidade_medida) = 'KG' THEN c.peso1 + c.peso2 ELSE 1 END
    FROM telva_pec.lote_abate a
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = a.id_linha_producao
    CROSS JOIN faixa f
    JOIN LATERAL (
           SELECT DISTINCT ON (COALESCE(t.operacao, 'P'), COALESCE(t.producao_conjunta, 0))
                  t.id_tabela_pcp, COALESCE(t.operacao, 'P') operacao,
                  COALESCE(t.producao_conjunta, 0) producao_conjunta, t.data_programacao, t.data_fechamento
             FROM telva_pcp.tabela_pcp t
            WHERE t.id_linha_producao = a.id_linha_producao
              AND t.data_programacao >= date_trunc('day', a.data)
              AND t.data_programacao < date_trunc('day', a.data) + INTERVAL '1 day'
              AND t.data_programacao >= f.inicio AND t.data_programacao < f.fim
              AND COALESCE(t.origem, 'M') = 'M'
              AND COALESCE(t.operacao, 'P') IN ('P', 'R')
              AND t.situacao <> 'C'
            ORDER BY COALESCE(t.operacao, 'P'), COALESCE(t.producao_conjunta, 0), t.id_tabela_pcp) o ON true
    JOIN telva_pec.carcaca_pesagem c ON c.id_lote_abate = a.id_lote_abate
    JOIN telva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = e.codigo_produto
    LEFT JOIN telva_mat.material m ON m.codigo_material = p.codigo_material
    LEFT JOIN telva_mat.familia fm ON fm.codigo_familia = m.codigo_familia
   WHERE l.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND a.data_encerramento IS NOT NULL AND a.usuario_encerramento IS NOT NULL
     AND a.data >= f.inicio AND a.data < f.fim
$$;
GRANT EXECUTE ON FUNCTION telva_pcp.efd014_producao_bloco_k(numeric, varchar, timestamp, timestamp) TO telva_user;

-- The leftovers of the production: the deboning weighings marked as leftovers, of orders
-- scheduled in the period on the file's own lines (not processing by third parties), whose
-- product's raw-material group measures its yield on the production weight ('P' or empty);
-- per order kind, joint flag, product and scheduling day. The weight counts for products kept
-- in KG; for the others one piece per weighing.
CREATE OR REPLACE FUNCTION telva_pcp.efd014_sobras_bloco_k(p_codigo_empresa numeric, p_leiaute varchar,
                                                           p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (operacao varchar, producao_conjunta numeric, codigo_produto varchar, data_programacao date,
               quantidade numeric)
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(t.operacao, 'P'), COALESCE(t.producao_conjunta, 0), d.codigo_produto,
         CAST(t.data_programacao AS date),
         sum(CASE WHEN COALESCE(p.unidade_medida, m.unidade_medida, 'KG') = 'KG' THEN d.peso ELSE 1 END)
    FROM telva_pec.pesagem_desossa d
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = d.id_tabela_pcp
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = d.codigo_produto
    LEFT JOIN telva_mat.material m ON m.codigo_material = p.codigo_material
    LEFT JOIN telva_pcp.grupo_materia_prima gm ON gm.codigo_produto = d.codigo_produto
    LEFT JOIN telva_pcp.grupo g ON g.id_grupo = gm.id_grupo
   WHERE d.sobra_producao = 1
     AND COALESCE(g.apuracao_rendimento, 'P') = 'P'
     AND l.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(p_codigo_empresa, p_leiaute))
     AND COALESCE(l.tipo_processo, '') <> 'B'
     AND t.situacao <> 'C'
     AND COALESCE(t.operacao, 'P') <> 'C'
     AND t.data_programacao >= date_trunc('day', p_data_inicial)
     AND t.data_programacao < date_trunc('day', p_data_final) + INTERVAL '1 day'
   GROUP BY 1, 2, 3, 4
$$;
GRANT EXECUTE ON FUNCTION telva_pcp.efd014_sobras_bloco_k(numeric, varchar, timestamp, timestamp) TO telva_user;

-- The offal a produced product consumed in a range: per raw-material product of the slaughter
-- batches of the range on the file's lines (the product of the species' reception material)
-- whose raw-material group is that of the produced product, the heads (carcasses weighed), the
-- production weight of that group in the range and its latest production day. The production
-- weight adds the yield batches and the product weighings of own production, the entries booked
-- by hand for order items and the carcass weights. Joint production (p_conjunta 1) counts the
-- batches of joint orders and the hand-booked entries of every order; otherwise the batches and
-- entries of orders that are not joint; layout 014 knows no joint production, so there every
-- order counts. Of the batches and weighings, joint production and the layouts before
-- 016 count only products with a technical sheet. A hand-booked entry belongs to the company
-- of its warehouse, in layouts 017 and 018 to that of its order's production line. The
-- companies are those of the layout's file (017 and 018: the same CNPJ and state
-- registration). A group that produced no weight gives no row: its heads cannot be shared.
CREATE OR REPLACE FUNCTION telva_pcp.efd014_miudos_bloco_k(p_codigo_empresa numeric, p_leiaute varchar,
                                                           p_data_inicial timestamp, p_data_final timestamp,
                                                           p_codigo_produto varchar, p_conjunta numeric)
RETURNS TABLE (codigo_produto varchar, cabecas numeric, peso_producao numeric, data_producao timestamp)
LANGUAGE sql STABLE AS $$
  WITH empresas AS (
    SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, 1) codigo_empresa WHERE p_leiaute >= '017'
    UNION ALL
    SELECT telva_fis.efd_empresas_leiaute(p_codigo_empresa, p_leiaute) WHERE p_leiaute < '017'
  ),
  faixa AS (
    SELECT date_trunc('day', p_data_inicial) inicio, date_trunc('day', p_data_final) + INTERVAL '1 day' fim,
           p_conjunta = 1 OR p_leiaute < '016' com_ficha, p_leiaute <= '014' sem_conjunta,
           p_leiaute >= '017' entrada_pela_linha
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
       AND (f.sem_conjunta OR COALESCE(t.producao_conjunta, 0) = p_conjunta)
       AND t.situacao <> 'C'
       AND l.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
       AND (NOT f.com_ficha OR EXISTS (SELECT 1 FROM telva_pcp.ficha_tecnica ft WHERE ft.codigo_produto = b.codigo_produto))
       AND b.data_producao >= f.inicio AND b.data_producao < f.fim
    UNION ALL
    SELECT w.codigo_produto, w.data_movimento, w.peso
      FROM telva_pcp.pesagem_produto w
      JOIN telva_pcp.parametro_lote pl ON pl.id_parametro_lote = w.id_parametro_lote
      CROSS JOIN faixa f
     WHERE pl.origem = 'M' AND pl.rendimento = 1
       AND w.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
       AND (NOT f.com_ficha OR EXISTS (SELECT 1 FROM telva_pcp.ficha_tecnica ft WHERE ft.codigo_produto = w.codigo_produto))
       AND w.data_movimento >= f.inicio AND w.data_movimento < f.fim
    UNION ALL
    SELECT i.codigo_produto, s.data_saldo, s.quantidade
      FROM telva_mat.conta_corrente_estoque s
      JOIN telva_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = s.id_item_tabela_pcp
      JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
      CROSS JOIN faixa f
     WHERE s.operacao = 'E'
       AND COALESCE(t.origem, 'M') = 'M'
       AND (p_conjunta = 1 OR f.sem_conjunta OR COALESCE(t.producao_conjunta, 0) = 0)
       AND CASE WHEN f.entrada_pela_linha
                THEN (SELECT l.codigo_empresa FROM telva_pcp.linha_producao l
                       WHERE l.id_linha_producao = t.id_linha_producao)
                ELSE (SELECT a.codigo_empresa FROM telva_mat.almoxarifado a
                       WHERE a.codigo_almoxarifado = s.codigo_almoxarifado) END IN (SELECT codigo_empresa FROM empresas)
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
GRANT EXECUTE ON FUNCTION telva_pcp.efd014_miudos_bloco_k(numeric, varchar, timestamp, timestamp, varchar, numeric)
  TO telva_user;

-- The offal of layouts 017 and 018.
CREATE OR REPLACE FUNCTION telva_pcp.efd_miudos_bloco_k(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                        p_data_final timestamp, p_codigo_produto varchar,
                                                        p_conjunta numeric)
RETURNS TABLE (codigo_produto varchar, cabecas numeric, peso_producao numeric, data_producao timestamp)
LANGUAGE sql STABLE AS $$
  SELECT * FROM telva_pcp.efd014_miudos_bloco_k(p_codigo_empresa, '018', p_data_inicial, p_data_final,
                                                p_codigo_produto, p_conjunta)
$$;
GRANT EXECUTE ON FUNCTION telva_pcp.efd_miudos_bloco_k(numeric, timestamp, timestamp, varchar, numeric) TO telva_user;
