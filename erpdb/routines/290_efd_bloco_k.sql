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

-- The entry batches produced in the period by orders on the lines of the file's companies, with
-- what the registers group them by: the order's kind, the line's process, the family's cost
-- order. The quantity is the weight for products kept in KG, else the pieces.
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

-- The quantities of block K: three decimals with a decimal comma.
CREATE OR REPLACE FUNCTION telva_fis.efd_quantidade_k(p_valor numeric)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT replace(to_char(p_valor, 'fm9999999999999990.000'), '.', ',')::varchar
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_quantidade_k(numeric) TO telva_user;
