-- The document items that block 0 of the EFD lists its participants, units, items and
-- natures from: the period's documents of the company group routed to C100, C400, C500, D100
-- or D500, not cancelled, denied or voided (COD_SIT 02 to 05); entries by the later of their
-- entry and issue dates, exits by their issue date and not of model 65 (NFC-e). The last day
-- counts whole. The companies come from the FROM list: called in a select list, the
-- set-returning function keeps every query over the items out of the parallel workers.
CREATE OR REPLACE FUNCTION telva_fis.efd_itens_bloco0(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                      p_data_final timestamp)
RETURNS SETOF telva_nfe.v_item_nota_fiscal
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v.*
    FROM telva_nfe.v_item_nota_fiscal v
   WHERE v.codigo_empresa IN (SELECT c FROM pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, 1) c)
     AND v.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
     AND ((v.tipo_documento = 0
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
               >= date_trunc('day', p_data_inicial)
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
               < date_trunc('day', p_data_final) + INTERVAL '1 day')
          OR (v.tipo_documento = 1 AND v.modelo <> '65'
              AND v.data_emissao >= date_trunc('day', p_data_inicial)
              AND v.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day'))
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_itens_bloco0(numeric, timestamp, timestamp) TO telva_user;

-- TELVA.TIRA_ACENTO: the text without the accents of Portuguese (letters kept, marks dropped).
CREATE OR REPLACE FUNCTION telva.tira_acento(p_texto varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT translate(p_texto, 'ÁÀÂÃÄáàâãäÉÈÊËéèêëÍÌÎÏíìîïÓÒÔÕÖóòôõöÚÙÛÜúùûüÇçÑñ',
                            'AAAAAaaaaaEEEEeeeeIIIIiiiiOOOOOoooooUUUUuuuuCcNn')
$$;
GRANT EXECUTE ON FUNCTION telva.tira_acento(varchar) TO telva_user;

-- The item code that block 0 and the item registers give a document item or a stock item:
-- the product code for a product's material, "M" and the material code for any other.
CREATE OR REPLACE FUNCTION telva_fis.efd_codigo_item(p_codigo_material numeric, p_codigo_produto varchar)
RETURNS varchar LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT COALESCE((SELECT CASE WHEN m.tipo_material = 'P' AND m.codigo_produto IS NOT NULL THEN m.codigo_produto
                               ELSE 'M' || m.codigo_material END
                     FROM telva_mat.material m WHERE m.codigo_material = p_codigo_material),
                  NULLIF(p_codigo_produto, ''), 'M' || p_codigo_material)::varchar
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_codigo_item(numeric, varchar) TO telva_user;

-- Whether a company's postal code leads to a city: the transport documents of a company whose
-- code does not are left out of D100 (their origin is that city), so block 0 lists neither
-- their participants nor their texts.
CREATE OR REPLACE FUNCTION telva_fis.efd_cep_com_cidade(p_cep varchar)
RETURNS boolean LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT EXISTS (SELECT 1 FROM telva_fin.cep cp JOIN telva_fin.cidade ce ON ce.id_cidade = cp.id_cidade
                  WHERE cp.cep = p_cep)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_cep_com_cidade(varchar) TO telva_user;

-- The unit an item line writes for a document item stored without one: the unit of its
-- material's product, else the material's, as 0190 lists it; an item without a material (a
-- product alone, p_codigo_produto) takes its product's unit.
CREATE OR REPLACE FUNCTION telva_fis.efd_unidade_material(p_codigo_material numeric,
                                                          p_codigo_produto varchar DEFAULT NULL)
RETURNS varchar LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CAST(COALESCE((SELECT COALESCE(p.unidade_medida, m.unidade_medida)
                          FROM telva_mat.material m
                          LEFT JOIN telva_ven.produto p ON p.codigo_produto = m.codigo_produto
                         WHERE m.codigo_material = p_codigo_material),
                       (SELECT p.unidade_medida FROM telva_ven.produto p
                         WHERE p_codigo_material IS NULL AND p.codigo_produto = p_codigo_produto)) AS varchar)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_unidade_material(numeric, varchar) TO telva_user;
