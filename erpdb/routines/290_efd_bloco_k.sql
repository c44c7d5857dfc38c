-- What block K of the EFD reads of production and stock: the stock balance of a material at a
-- date, the production of the period and its leftovers, each for the companies of one file
-- (the same CNPJ and state registration as the file's company).

CREATE SCHEMA IF NOT EXISTS pkg_saldo_estoque;
GRANT USAGE ON SCHEMA pkg_saldo_estoque TO telva_user;

-- TELVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_ESTOQUE_ATUAL: the balance of a material in a warehouse
-- of the company at the end of the day, as PESO (the movements up to that day).
CREATE OR REPLACE FUNCTION pkg_saldo_estoque.ppl_saldo_estoque_atual(p_codigo_empresa numeric,
                                                                     p_codigo_almoxarifado numeric,
                                                                     p_codigo_material numeric, p_data timestamp)
RETURNS TABLE (peso numeric)
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(e.quantidade), 0)
    FROM telva_mat.estoque e
    JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado
   WHERE a.codigo_empresa = p_codigo_empresa
     AND e.codigo_almoxarifado = p_codigo_almoxarifado
     AND e.codigo_material = p_codigo_material
     AND e.data_movimento < date_trunc('day', p_data) + INTERVAL '1 day'
$$;
GRANT EXECUTE ON FUNCTION pkg_saldo_estoque.ppl_saldo_estoque_atual(numeric, numeric, numeric, timestamp) TO telva_user;

-- The production of the period on the lines of the file's companies, with what the registers
-- group it by: the order's kind, the line's process, the family's cost order. Three sources:
-- the entry batches of products produced by batches, the stock moves of order items of
-- products whose production is booked by hand (MOVIMENTACAO_PRODUCAO 'M'), and the carcasses of
-- the closed slaughter batches. The quantity is the weight for products kept in KG, else the
-- pieces (one per carcass). ESPECIE_MOVIMENTO of a stock move or a carcass follows its order:
-- 'REP' for reprocessing, else 'PRD'.
CREATE OR REPLACE FUNCTION telva_pcp.efd_producao_bloco_k(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                          p_data_final timestamp)
RETURNS TABLE (id_tabela_pcp numeric, codigo_produto varchar, especie_movimento varchar, operacao varchar,
               producao_conjunta numeric, tipo_processo varchar, ordem_custo numeric,
               data_programacao timestamp, data_fechamento timestamp, data_producao timestamp, quantidade numeric)
LANGUAGE sql STABLE AS $$
  SELECT t.id_tabela_pcp, b.codigo_produto, b.especie_movimento, COALESCE(t.operacao, 'P'),
         COALESCE(t.producao_conjunta, 0), COALESCE(l.tipo_processo, ''), f.ordem_custo,
         t.data_programacao, t.data_fechamento, b.data_producao,
         CASE WHEN COALESCE(p.unidade_medida, m.unidade_medida) = 'KG' THEN b.peso ELSE b.quantidade END
    FROM telva_pcp.lote_entrada b
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = b.id_tabela_pcp
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = b.codigo_produto
    LEFT JOIN telva_mat.material m ON m.codigo_material = p.codigo_material
    LEFT JOIN telva_mat.familia f ON f.codigo_familia = m.codigo_familia
   WHERE l.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, 1))
     AND t.situacao <> 'C'
     AND COALESCE(p.movimentacao_producao, '') <> 'M'
     AND b.data_producao >= date_trunc('day', p_data_inicial)
     AND b.data_producao < date_trunc('day', p_data_final) + INTERVAL '1 day'
  UNION ALL
  SELECT t.id_tabela_pcp, c.codigo_produto, CASE t.operacao WHEN 'R' THEN 'REP' ELSE 'PRD' END,
         COALESCE(t.operacao, 'P'), COALESCE(t.producao_conjunta, 0), COALESCE(l.tipo_processo, ''), f.ordem_custo,
         t.data_programacao, t.data_fechamento, c.data_saldo,
         CASE WHEN COALESCE(p.unidade_medida, m.unidade_medida) = 'KG' THEN c.quantidade ELSE c.quantidade2 END
    FROM telva_pcp.item_tabela_pcp i
    JOIN telva_ven.conta_corrente_produto c ON c.sequencial_conta_corrente = i.sequencial_conta_corrente
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
    JOIN telva_ven.produto p ON p.codigo_produto = c.codigo_produto
    LEFT JOIN telva_mat.material m ON m.codigo_material = p.codigo_material
    LEFT JOIN telva_mat.familia f ON f.codigo_familia = m.codigo_familia
   WHERE l.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, 1))
     AND t.situacao <> 'C'
     AND p.movimentacao_producao = 'M'
     AND c.data_saldo >= date_trunc('day', p_data_inicial)
     AND c.data_saldo < date_trunc('day', p_data_final) + INTERVAL '1 day'
  UNION ALL
  -- A slaughter day of a line goes to one order of origin 'M' of that line scheduled that day,
  -- for each kind of order (production or reprocessing, joint or not), each register taking
  -- its own kind; of several orders of one kind, the lowest key, so that every run of the
  -- file gives the carcasses to the same order.
  SELECT o.id_tabela_pcp, e.codigo_produto, CASE o.operacao WHEN 'R' THEN 'REP' ELSE 'PRD' END,
         o.operacao, o.producao_conjunta, COALESCE(l.tipo_processo, ''), f.ordem_custo,
         o.data_programacao, o.data_fechamento, a.data,
         CASE WHEN COALESCE(p.unidade_medida, m.unidade_medida) = 'KG' THEN c.peso1 + c.peso2 ELSE 1 END
    FROM telva_pec.lote_abate a
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = a.id_linha_producao
    JOIN LATERAL (
           SELECT DISTINCT ON (COALESCE(t.operacao, 'P'), COALESCE(t.producao_conjunta, 0))
                  t.id_tabela_pcp, COALESCE(t.operacao, 'P') operacao, COALESCE(t.producao_conjunta, 0) producao_conjunta,
                  t.data_programacao, t.data_fechamento
             FROM telva_pcp.tabela_pcp t
            WHERE t.id_linha_producao = a.id_linha_producao
              AND t.data_programacao >= date_trunc('day', a.data)
              AND t.data_programacao < date_trunc('day', a.data) + INTERVAL '1 day'
              AND COALESCE(t.origem, 'M') = 'M'
              AND COALESCE(t.operacao, 'P') IN ('P', 'R')
              AND t.situacao <> 'C'
            ORDER BY COALESCE(t.operacao, 'P'), COALESCE(t.producao_conjunta, 0), t.id_tabela_pcp) o ON true
    JOIN telva_pec.carcaca_pesagem c ON c.id_lote_abate = a.id_lote_abate
    JOIN telva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = e.codigo_produto
    LEFT JOIN telva_mat.material m ON m.codigo_material = p.codigo_material
    LEFT JOIN telva_mat.familia f ON f.codigo_familia = m.codigo_familia
   WHERE l.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, 1))
     AND a.data_encerramento IS NOT NULL AND a.usuario_encerramento IS NOT NULL
     AND a.data >= date_trunc('day', p_data_inicial)
     AND a.data < date_trunc('day', p_data_final) + INTERVAL '1 day'
$$;
GRANT EXECUTE ON FUNCTION telva_pcp.efd_producao_bloco_k(numeric, timestamp, timestamp) TO telva_user;

-- The leftovers of the production: the deboning batches marked as leftovers of orders scheduled
-- in the period on the file's own lines (not of processing by third parties), per order kind,
-- product and scheduling day.
CREATE OR REPLACE FUNCTION telva_pcp.efd_sobras_bloco_k(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                        p_data_final timestamp)
RETURNS TABLE (operacao varchar, producao_conjunta numeric, codigo_produto varchar, data_programacao date,
               peso numeric)
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(t.operacao, 'P'), COALESCE(t.producao_conjunta, 0), d.codigo_produto,
         CAST(t.data_programacao AS date), sum(d.peso)
    FROM telva_pec.pesagem_desossa d
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = d.id_tabela_pcp
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
   WHERE d.sobra_producao = 1
     AND l.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, 1))
     AND COALESCE(l.tipo_processo, '') <> 'B'
     AND t.situacao <> 'C'
     AND t.data_programacao >= date_trunc('day', p_data_inicial)
     AND t.data_programacao < date_trunc('day', p_data_final) + INTERVAL '1 day'
   GROUP BY 1, 2, 3, 4
$$;
GRANT EXECUTE ON FUNCTION telva_pcp.efd_sobras_bloco_k(numeric, timestamp, timestamp) TO telva_user;

-- The quantities of block K: three decimals with a decimal comma (a value too wide as
-- efd_decimal gives it).
CREATE OR REPLACE FUNCTION telva_fis.efd_quantidade_k(p_valor numeric)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(telva_fis.efd_decimal(p_valor, 3) AS varchar)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_quantidade_k(numeric) TO telva_user;
