-- The consumer sales notes of model 02 of layouts 002 to 004: the items of the exits of the
-- file's companies (scratch-list key 1) issued in the period, routed to C100's family, with a
-- sale CFOP (5...) and a total above zero. Files of profile B summarise them per series and day
-- (C300 to C321), the others list them one by one (C350 to C390).
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_vendas_modelo02(p_data_inicial timestamp, p_data_final timestamp)
RETURNS SETOF telva_fis.v_nota_saida_icms
LANGUAGE sql STABLE AS $$
  SELECT s.*
    FROM telva_fis.v_nota_saida_icms s
   WHERE s.codigo_empresa IN (SELECT CAST(c.numero AS integer) FROM telva.clausula_in c WHERE c.chave = 1)
     AND s.registro_efd = 'C100'
     AND trim(s.modelo) = '02'
     AND s.data_emissao >= date_trunc('day', p_data_inicial)
     AND s.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day'
     AND s.cfop LIKE '5%'
     AND s.total_item > 0
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_vendas_modelo02(timestamp, timestamp) TO telva_user;
