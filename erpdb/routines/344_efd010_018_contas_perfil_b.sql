-- The item rows of the exit communication invoices (D500) that a file of layouts 005 to 018
-- consolidates per day in D600 because the company's profile is B (of the models
-- telva_fis.efd_conta_consolidada names): exits issued in the period by
-- the file's companies as D500 of the layout takes them (the company alone before 016, its CNPJ
-- from 016, its CNPJ and state registration from 017). Each row carries the key of its group
-- (day, model, municipality of the consumer, else of the company: the terminals billed, series)
-- and whether the settlement counts its invoice (valido): D600 to D690 read their group here.
-- Plain SQL, so the planner inlines it.
CREATE OR REPLACE FUNCTION telva_fis.efd010_018_contas_perfil_b(p_codigo_empresa numeric, p_leiaute varchar,
                                                               p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (dia timestamp, cod_mod varchar, cod_mun varchar, ser varchar, id_nota_fiscal numeric,
               valido boolean, valor_total numeric, id_item_nota numeric, codigo_produto varchar,
               codigo_material numeric, quantidade numeric, unidade_medida varchar, total_item numeric,
               valor_contabil numeric, valor_desconto numeric, cst_icms varchar, cfop varchar, aliquota_icms numeric,
               base_calculo_icms numeric, valor_icms numeric, valor_reducao_base_calculo numeric, valor_pis numeric,
               valor_cofins numeric, geraregistroitem numeric)
LANGUAGE sql STABLE AS $$
  SELECT CAST(date_trunc('day', v.data_emissao) AS timestamp),
         CAST(trim(v.modelo) AS varchar),
         CAST(COALESCE(lpad(NULLIF(trim(CAST(COALESCE(v.codigo_municipio, ce.codigo_municipio_ibge) AS varchar)), ''), 7,
                       '0'), ' ') AS varchar),
         CAST(COALESCE(NULLIF(substr(replace(COALESCE(v.serie, ''), ' ', ''), 1, 4), ''), ' ') AS varchar),
         v.id_nota_fiscal, pkg_apuracao_icms.documento_valido(v.situacao_nfe, v.cod_sit), v.valor_total,
         v.id_item_nota, CAST(v.codigo_produto AS varchar), v.codigo_material, v.quantidade,
         CAST(v.unidade_medida AS varchar), v.total_item, v.valor_contabil, v.valor_desconto,
         CAST(v.cst_icms AS varchar), CAST(v.cfop AS varchar), CAST(v.aliquota_icms AS numeric),
         v.base_calculo_icms, v.valor_icms, v.valor_reducao_base_calculo, v.valor_pis, v.valor_cofins,
         CAST(v.geraregistroitem AS numeric)
    FROM telva_nfe.v_item_nota_fiscal v
    -- The company's city, by its postal code.
    LEFT JOIN telva_fin.cep cp ON cp.cep = v.cep_empresa
    LEFT JOIN telva_fin.cidade ce ON ce.id_cidade = cp.id_cidade
   WHERE v.codigo_empresa IN (SELECT e.codigo_empresa
                                FROM telva_fis.empresa e, telva_fis.empresa c
                               WHERE c.codigo_empresa = p_codigo_empresa
                                 AND (e.codigo_empresa = c.codigo_empresa
                                      OR (p_leiaute >= '016' AND trim(e.cgc) = trim(c.cgc)
                                          AND (p_leiaute < '017'
                                               OR trim(e.inscricao_estadual) = trim(c.inscricao_estadual)))))
     AND v.registro_efd = 'D500'
     AND telva_fis.efd_conta_consolidada(v.tipo_documento, v.registro_efd, v.ind_perfil, v.modelo)
     AND v.data_emissao >= date_trunc('day', p_data_inicial)
     AND v.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day'
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd010_018_contas_perfil_b(numeric, varchar, timestamp, timestamp) TO telva_user;
