-- What block 1 of the EFD and the items of block 0 read of exports and of the values added per
-- municipality, for the companies of one file (the same CNPJ and state registration).

-- The columns block 1 reads of the sales module's export tables and of CT-e, which the
-- declaration schema (loaded after the EFD's) creates: added here, once every table exists.
-- The export declaration of an invoice: TIPO_DECLARACAO_EXP 0 the declaration of the old
-- system (with its RE), 1 the single export declaration (DU-E).
ALTER TABLE telva_ven.invoice
  ADD COLUMN IF NOT EXISTS tipo_declaracao_exp numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_declaracao_exp timestamp(0);

-- A container of an indirect export: the goods were bought from CODIGO_FORNECEDOR_IND (an
-- entity) with the entry invoices listed in CONTAINER_EXPORT_INDIRETA.
ALTER TABLE telva_ven.container
  ADD COLUMN IF NOT EXISTS exportacao_indireta numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_fornecedor_ind numeric(12);
CREATE TABLE IF NOT EXISTS telva_ven.container_export_indireta (
  id_container    numeric(12) NOT NULL REFERENCES telva_ven.container,
  id_nota_fiscal  numeric(12) NOT NULL,
  PRIMARY KEY (id_container, id_nota_fiscal)
);

-- The municipality where the transport of a CT-e starts; its situation.
ALTER TABLE telva_fis.cte
  ADD COLUMN IF NOT EXISTS id_cidade_inicio numeric(10),
  ADD COLUMN IF NOT EXISTS situacao varchar(1);

GRANT SELECT ON telva_ven.container_export_indireta TO telva_user;

-- The documents of register 1400, each only when the settlement asks for it:
--   'FE', 'ES'  entry items of farmers and other entries of the company's state from a
--               municipality with a GIA code, of entry categories with a DIPAM code, not from
--               producers of person type 'A' or 'C': the item's total;
--   'CT', 'FR'  exits of register D100 with a valid CT-e (at the municipality where the transport
--               starts) or with a freight document (at the collection municipality), of order
--               categories with a DIPAM code (layout 017: of any order category, the product code
--               standing for the item without one): the document's total once per document, on its
--               first item, however many items it has.
CREATE OR REPLACE FUNCTION telva_fis.efd_documentos_1400(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                         p_data_final timestamp, p_gera_bloco_1400 numeric,
                                                         p_leiaute varchar DEFAULT '018')
RETURNS TABLE (fonte varchar, id_nota_fiscal numeric, codigo_material numeric, codigo_produto varchar,
               cod_item_ipm varchar, mun varchar, unidade_medida varchar, valor numeric)
LANGUAGE sql STABLE AS $$
  WITH empresa AS (
    SELECT e.codigo_empresa, e.uf FROM telva_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa
  ),
  empresas AS (SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, 1) codigo_empresa),
  entradas AS (
    SELECT CAST(v.origem AS varchar) fonte, v.id_nota_fiscal, v.codigo_material, CAST(v.codigo_produto AS varchar) codigo_produto,
           CAST(COALESCE(NULLIF(d.codigo_ipm, ''), v.codigo_produto) AS varchar) cod_item_ipm,
           CAST(lpad(CAST(v.codigo_municipio_ibge AS varchar), 7, '0') AS varchar) mun,
           CAST(v.unidade_medida AS varchar) unidade_medida, v.total_item valor
      FROM telva_fis.v_nota_entrada_icms v
      JOIN empresa e ON true
      JOIN telva_fis.parametro_dipam d ON d.codigo_empresa = e.codigo_empresa AND d.tipo = 'E' AND d.categoria = v.categoria
     WHERE p_gera_bloco_1400 = 1
       AND v.origem IN ('FE', 'ES')
       AND v.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
       AND v.data_saida_entrada >= date_trunc('day', p_data_inicial)
       AND v.data_saida_entrada < date_trunc('day', p_data_final) + INTERVAL '1 day'
       AND COALESCE(v.situacao_nfe, '') NOT IN ('C', 'G')
       AND v.codigo_gia IS NOT NULL
       AND v.uf = e.uf
       AND NOT EXISTS (SELECT 1 FROM telva_pec.pecuarista pe
                        WHERE pe.id_entidade = v.id_entidade AND pe.tipo_pessoa IN ('A', 'C'))
  ),
  transportes AS (
    SELECT DISTINCT ON (v.id_nota_fiscal)
           CAST(CASE WHEN ct.id_cte IS NOT NULL THEN 'CT' ELSE 'FR' END AS varchar) fonte, v.id_nota_fiscal,
           v.codigo_material, CAST(v.codigo_produto AS varchar) codigo_produto,
           CAST(COALESCE(NULLIF(d.codigo_ipm, ''), v.codigo_produto) AS varchar) cod_item_ipm,
           CAST(lpad(CAST(ci.codigo_municipio_ibge AS varchar), 7, '0') AS varchar) mun,
           CAST(v.unidade_medida AS varchar) unidade_medida, v.valor_total valor
      FROM telva_fis.v_nota_saida_icms v
      JOIN empresa e ON true
      LEFT JOIN telva_fis.parametro_dipam d ON d.codigo_empresa = e.codigo_empresa AND d.tipo = 'S' AND d.categoria = v.categoria
      LEFT JOIN telva_fis.cte ct ON ct.sequencial_nota_saida = v.sequencial_nota AND COALESCE(ct.situacao, '') <> 'C'
      LEFT JOIN telva_pec.frete_ctrc fr ON fr.sequencial_nota_saida_frete = v.sequencial_nota AND v.geraregistroitem = 1
      JOIN telva_fin.cidade ci ON ci.id_cidade = CASE WHEN ct.id_cte IS NOT NULL THEN ct.id_cidade_inicio
                                                      ELSE fr.id_cidade_coleta END
     WHERE p_gera_bloco_1400 = 1
       AND (d.codigo_empresa IS NOT NULL OR p_leiaute = '017')
       AND v.registro_efd = 'D100'
       AND v.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
       AND v.data_emissao >= date_trunc('day', p_data_inicial)
       AND v.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day'
       AND v.cod_sit NOT IN ('02', '03', '04', '05')
       AND ci.uf = e.uf
     ORDER BY v.id_nota_fiscal, v.numero_item
  )
  SELECT * FROM entradas
  UNION ALL
  SELECT * FROM transportes
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_documentos_1400(numeric, timestamp, timestamp, numeric, varchar)
  TO telva_user;

-- TELVA_NFE.SEQUENCIA_CONTINGENCIA: the end of the run of consecutive numbers, from the given one
-- on, of the company's own NF-e of the series issued in contingency in the period under the same
-- contingency parameter.
CREATE OR REPLACE FUNCTION telva_nfe.sequencia_contingencia(p_data_inicial timestamp, p_data_final timestamp,
                                                            p_numero numeric, p_codigo_empresa numeric,
                                                            p_serie varchar, p_id_param_nfe_contingencia numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_fim numeric := p_numero;
BEGIN
  LOOP
    EXIT WHEN NOT EXISTS (
      SELECT 1
        FROM telva_nfe.nota_fiscal n
       WHERE n.codigo_empresa = p_codigo_empresa
         AND n.emitente = 0
         AND COALESCE(n.serie, '') = COALESCE(p_serie, '')
         AND n.documento = v_fim + 1
         AND n.codigo_forma_emissao IN (2, 5)
         AND n.id_param_nfe_contingencia IS NOT DISTINCT FROM p_id_param_nfe_contingencia
         AND n.data_emissao >= date_trunc('day', p_data_inicial)
         AND n.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day');
    v_fim := v_fim + 1;
  END LOOP;
  RETURN v_fim;
END
$$;
GRANT EXECUTE ON FUNCTION telva_nfe.sequencia_contingencia(timestamp, timestamp, numeric, numeric, varchar, numeric)
  TO telva_user;
