-- One row per voided number of the ranges created in the period, of every company (the caller
-- keeps its own companies).
CREATE OR REPLACE FUNCTION pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (codigo_empresa integer, serie varchar, numero varchar, indicador_operacao numeric)
LANGUAGE sql STABLE AS $$
  SELECT i.codigo_empresa, CAST(i.serie AS varchar), CAST(n.numero AS varchar), i.indicador_operacao
    FROM telva_mat.inutilizacao_nfe i
    CROSS JOIN LATERAL generate_series(i.numero_inicial, i.numero_final) n(numero)
   WHERE i.data_criacao >= date_trunc('day', p_data_inicial)
     AND i.data_criacao < date_trunc('day', p_data_final) + INTERVAL '1 day'
   ORDER BY i.codigo_empresa, i.serie, n.numero
$$;

CREATE OR REPLACE FUNCTION pkg_inutilizacao_nfce.ppl_inutilizacao_nfce(p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (codigo_empresa integer, serie varchar, numero varchar)
LANGUAGE sql STABLE AS $$
  SELECT i.codigo_empresa, CAST(i.serie AS varchar), CAST(n.numero AS varchar)
    FROM telva_pdv.inutilizacao_nfce i
    CROSS JOIN LATERAL generate_series(i.numero_inicial, i.numero_final) n(numero)
   WHERE i.data_criacao >= date_trunc('day', p_data_inicial)
     AND i.data_criacao < date_trunc('day', p_data_final) + INTERVAL '1 day'
   ORDER BY i.codigo_empresa, i.serie, n.numero
$$;

GRANT EXECUTE ON FUNCTION pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(timestamp, timestamp),
  pkg_inutilizacao_nfce.ppl_inutilizacao_nfce(timestamp, timestamp) TO telva_user;
