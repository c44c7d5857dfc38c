-- TELVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_ESTOQUE_ATUAL with both measures of the balance: PESO
-- (the weight of the movements, their quantity where no weight was recorded) and QUANTIDADE
-- (their quantity). Layout 010's K200 takes the weight of items kept in KG and the quantity
-- of the others; the readers of PESO alone read what they read before.
DROP FUNCTION IF EXISTS pkg_saldo_estoque.ppl_saldo_estoque_atual(numeric, numeric, numeric, timestamp);
CREATE FUNCTION pkg_saldo_estoque.ppl_saldo_estoque_atual(p_codigo_empresa numeric, p_codigo_almoxarifado numeric,
                                                          p_codigo_material numeric, p_data timestamp)
RETURNS TABLE (peso numeric, quantidade numeric)
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(COALESCE(e.peso, e.quantidade)), 0), COALESCE(sum(e.quantidade), 0)
    FROM telva_mat.estoque e
    JOIN telva_mat.almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado
   WHERE a.codigo_empresa = p_codigo_empresa
     AND e.codigo_almoxarifado = p_codigo_almoxarifado
     AND e.codigo_material = p_codigo_material
     AND e.data_movimento < date_trunc('day', p_data) + INTERVAL '1 day'
$$;
GRANT EXECUTE ON FUNCTION pkg_saldo_estoque.ppl_saldo_estoque_atual(numeric, numeric, numeric, timestamp) TO telva_user;
