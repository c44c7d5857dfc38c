-- The opening balance of an account at a date: debits less credits of every day before it,
-- for one branch numbered as the accounting numbers them (the head office is 1, a branch its
-- ID_FILIAL + 1). The three trailing arguments (cost centre, project, currency) are not kept
-- by these balances and must be null.
CREATE OR REPLACE FUNCTION pkg_conta_contabil.saldo_anterior(p_conta numeric, p_data timestamp, p_filial numeric,
                                                             p_centro numeric, p_projeto numeric, p_moeda numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(s.total_debito - s.total_credito), 0)
    FROM telva_fis.saldo_conta s
   WHERE s.codigo_conta_contabil = p_conta
     AND COALESCE(s.id_filial, 0) = p_filial - 1
     AND s.data < date_trunc('day', p_data)
$$;

GRANT EXECUTE ON FUNCTION pkg_conta_contabil.saldo_anterior(numeric, timestamp, numeric, numeric, numeric, numeric)
  TO telva_user;
