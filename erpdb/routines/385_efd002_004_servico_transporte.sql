-- The freights collected in Mato Grosso of the period: the issued transport documents (D100) of
-- the file's companies (scratch-list key 1), not cancelled, denied or voided, by the
-- municipality of collection of their first freight record, with the document's total. Register
-- 1400 of layout 004 lists their values; 0200 and 0190 the service item they name.
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_fretes_mt(p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (codigo_municipio_ibge numeric, valor_total numeric)
LANGUAGE sql STABLE AS $$
  SELECT c.codigo_municipio_ibge, n.valor_total
    FROM telva_nfe.nota_fiscal n
    JOIN LATERAL (SELECT f.id_cidade_coleta FROM telva_pec.frete_ctrc f
                   WHERE f.sequencial_nota_saida_frete = n.sequencial_nota
                   ORDER BY f.id_frete_ctrc LIMIT 1) f ON true
    JOIN telva_fin.cidade c ON c.id_cidade = f.id_cidade_coleta
   WHERE n.codigo_empresa IN (SELECT k.numero FROM telva.clausula_in k WHERE k.chave = 1)
     AND n.tipo_documento = 1
     AND n.registro_efd = 'D100'
     AND n.situacao <> 'D'
     AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G', 'I')
     AND c.uf = 'MT'
     AND n.data_emissao >= p_data_inicial
     AND n.data_emissao < p_data_final + INTERVAL '1 day'
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_fretes_mt(timestamp, timestamp) TO telva_user;

-- Whether a file of layouts 002 to 004 names the transport service item "SERVICO TRANSPORTE", so
-- that 0200 and 0190 list it: a model 07 transport document the file's companies (scratch-list
-- key 1) issued in the period, not cancelled or denied, none of whose items is written as an
-- item register (D110, of exits only, writes the service for it), or in layout 004 a freight of
-- an issued transport document collected in Mato Grosso (1400 names it).
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_servico_transporte(p_leiaute varchar, p_data_inicial timestamp,
                                                                  p_data_final timestamp)
RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT EXISTS (
           SELECT 1
             FROM telva_nfe.v_item_nota_fiscal v
            WHERE v.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
              AND v.registro_efd = 'D100'
              AND v.tipo_documento = 1
              AND trim(v.modelo) = '07'
              AND v.cod_sit NOT IN ('02', '03', '04', '05')
              AND v.data_emissao >= p_data_inicial
              AND v.data_emissao < p_data_final + INTERVAL '1 day'
            GROUP BY v.id_nota_fiscal
           HAVING bool_and(COALESCE(v.geraregistroitem, 0) <> 1))
      OR (p_leiaute >= '004'
          AND EXISTS (
           SELECT 1 FROM telva_fis.efd002_004_fretes_mt(p_data_inicial, p_data_final)))
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_servico_transporte(varchar, timestamp, timestamp) TO telva_user;
