-- The documents behind telva_fis.efd_itens_bloco0, one row per document rather than per item:
-- the same selection (company group, register route, situation, period, with the entries of C100
-- that the staging of the items adds; a document without items counts nowhere), for the block 0 lists that need the document only (its participant),
-- so that they read neither the items nor the wide item view.
CREATE OR REPLACE FUNCTION telva_fis.efd_documentos_bloco0(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                           p_data_final timestamp)
RETURNS SETOF telva_nfe.nota_fiscal
LANGUAGE sql STABLE AS $$
  SELECT n.*
    FROM telva_nfe.nota_fiscal n
   WHERE n.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, 1))
     AND n.situacao <> 'D'
     AND n.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
     -- the EFD situation as the item view gives it
     AND COALESCE(NULLIF(n.cod_sit, ''),
                  CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                       ELSE CASE WHEN n.nota_complemento = 1 THEN '06' ELSE '00' END END)::varchar(2)
         NOT IN ('02', '03', '04', '05')
     AND ((n.tipo_documento = 0
           AND greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
               >= date_trunc('day', p_data_inicial)
           AND greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
               < date_trunc('day', p_data_final) + INTERVAL '1 day')
          -- an entry of C100 in the period by its entry date, as C100 takes it, issued after it
          OR (n.tipo_documento = 0 AND n.registro_efd = 'C100'
              AND n.data_saida_entrada >= date_trunc('day', p_data_inicial)
              AND n.data_saida_entrada < date_trunc('day', p_data_final) + INTERVAL '1 day'
              AND n.data_emissao >= date_trunc('day', p_data_final) + INTERVAL '1 day')
          OR (n.tipo_documento = 1 AND n.modelo <> '65'
              AND n.data_emissao >= date_trunc('day', p_data_inicial)
              AND n.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day'))
     AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_documentos_bloco0(numeric, timestamp, timestamp) TO telva_user;
