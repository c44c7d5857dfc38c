-- The documents of register 1400 (values added per municipality) as the writers of layouts 010
-- to 016 read them, each only when the settlement asks for the register; the companies are
-- those of the layout's file (telva_fis.efd_empresas_leiaute: the CNPJ group from 016, the
-- company alone before):
--   'FE'        producer entry items of an entity city with a GIA code in the company's state,
--               not from breeders of person type 'A' or 'C' (no breeder row counts as 'J'),
--               at the entity's municipality: the item's total;
--   'CT', 'FR'  exits of register D100 with a valid CT-e (at the municipality where the
--               transport starts) or else with a freight document of an item written as such
--               (at the collection municipality): the document's total (0 when empty) once per
--               document, on its first item, however many items the document has.
-- The item is the DIPAM code of the document's entry or order category for the company, else the
-- product code; a transport with neither is left out, as the register cannot name its item.
-- Same columns as telva_fis.efd_documentos_1400 of the current layouts.
CREATE OR REPLACE FUNCTION telva_fis.efd_documentos_1400_leiaute(p_codigo_empresa numeric, p_leiaute varchar,
                                                                 p_data_inicial timestamp, p_data_final timestamp,
                                                                 p_gera_bloco_1400 numeric)
RETURNS TABLE (fonte varchar, id_nota_fiscal numeric, codigo_material numeric, codigo_produto varchar,
               cod_item_ipm varchar, mun varchar, unidade_medida varchar, valor numeric)
LANGUAGE sql STABLE AS $$
  WITH empresa AS (
    SELECT e.codigo_empresa, e.uf FROM telva_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa
  ),
  empresas AS (SELECT telva_fis.efd_empresas_leiaute(p_codigo_empresa, p_leiaute) codigo_empresa),
  entradas AS (
    SELECT CAST('FE' AS varchar) fonte, v.id_nota_fiscal, v.codigo_material, CAST(v.codigo_produto AS varchar) codigo_produto,
           CAST(COALESCE(NULLIF(d.codigo_ipm, ''), v.codigo_produto) AS varchar) cod_item_ipm,
           CAST(lpad(CAST(v.codigo_municipio AS varchar), 7, '0') AS varchar) mun,
           CAST(v.unidade_medida AS varchar) unidade_medida, v.total_item valor
      FROM telva_fis.v_nota_entrada_icms v
      JOIN empresa e ON true
      LEFT JOIN telva_fis.parametro_dipam d ON d.codigo_empresa = e.codigo_empresa AND d.tipo = 'E'
                                           AND d.categoria = v.categoria
     WHERE p_gera_bloco_1400 = 1
       AND v.origem = 'FE'
       AND v.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
       AND v.data_saida_entrada >= date_trunc('day', p_data_inicial)
       AND v.data_saida_entrada < date_trunc('day', p_data_final) + INTERVAL '1 day'
       AND COALESCE(v.situacao_nfe, '') NOT IN ('C', 'G')
       AND v.codigo_gia IS NOT NULL
       AND v.codigo_municipio IN (SELECT c.codigo_municipio_ibge FROM telva_fin.cidade c WHERE c.uf = e.uf)
       AND NOT EXISTS (SELECT 1 FROM telva_pec.pecuarista pe
                        WHERE pe.id_entidade = v.id_entidade AND pe.tipo_pessoa IN ('A', 'C'))
  ),
  transportes AS (
    SELECT DISTINCT ON (v.id_nota_fiscal)
           CAST(CASE WHEN ct.id_cte IS NOT NULL THEN 'CT' ELSE 'FR' END AS varchar) fonte, v.id_nota_fiscal,
           v.codigo_material, CAST(v.codigo_produto AS varchar) codigo_produto,
           CAST(COALESCE(NULLIF(d.codigo_ipm, ''), v.codigo_produto) AS varchar) cod_item_ipm,
           CAST(lpad(CAST(ci.codigo_municipio_ibge AS varchar), 7, '0') AS varchar) mun,
           CAST(v.unidade_medida AS varchar) unidade_medida, COALESCE(v.valor_total, 0) valor
      FROM telva_fis.v_nota_saida_icms v
      JOIN empresa e ON true
      LEFT JOIN telva_fis.parametro_dipam d ON d.codigo_empresa = e.codigo_empresa AND d.tipo = 'S'
                                           AND d.categoria = v.categoria
      LEFT JOIN telva_fis.cte ct ON ct.sequencial_nota_saida = v.sequencial_nota
                                AND COALESCE(ct.situacao, '') NOT IN ('C', 'G')
      LEFT JOIN telva_pec.frete_ctrc fr ON fr.sequencial_nota_saida_frete = v.sequencial_nota AND v.geraregistroitem = 1
      JOIN telva_fin.cidade ci ON ci.id_cidade = CASE WHEN ct.id_cte IS NOT NULL THEN ct.id_cidade_inicio
                                                      ELSE fr.id_cidade_coleta END
     WHERE p_gera_bloco_1400 = 1
       AND v.registro_efd = 'D100'
       AND v.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
       AND v.data_emissao >= date_trunc('day', p_data_inicial)
       AND v.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day'
       AND COALESCE(v.situacao_nfe, '') NOT IN ('C', 'G')
       AND ci.uf = e.uf
       -- a transport whose category has no DIPAM code and whose item no product names no item
       AND COALESCE(NULLIF(d.codigo_ipm, ''), NULLIF(v.codigo_produto, '')) IS NOT NULL
     ORDER BY v.id_nota_fiscal, ct.id_cte NULLS LAST, v.numero_item
  )
  SELECT * FROM entradas
  UNION ALL
  SELECT * FROM transportes
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_documentos_1400_leiaute(numeric, varchar, timestamp, timestamp, numeric)
  TO telva_user;
