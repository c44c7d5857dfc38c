-- The item rows of the exit utility (C500) or communication (D500) invoices that a file of
-- layouts 002 to 004 consolidates per day in C600 or D600 because its profile is B: exits of the
-- file's companies (scratch-list key 1) issued in the period whose profile is B (layout 002
-- declares B whatever the company's, as its 0000 does), a utility invoice with a total above zero
-- as C500 takes it. Each row carries the key of its group (day, model as C500 and D500 write it,
-- municipality of the consumer, else of the company, series) and whether the settlement counts
-- its invoice (valido) or the invoice is cancelled (cancelada, 02 and 03): C600 to C690 and D600
-- to D690 read their group here. Plain SQL, so the planner inlines it.
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_contas_perfil_b(p_leiaute varchar, p_registro varchar,
                                                               p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (dia timestamp, cod_mod varchar, cod_mun varchar, ser varchar, id_nota_fiscal numeric,
               documento numeric, valido boolean, cancelada boolean, valor_total numeric, id_item_nota numeric,
               numero_item numeric, codigo_produto varchar, codigo_material numeric, quantidade numeric,
               unidade_medida varchar, total_item numeric, valor_contabil numeric, valor_desconto numeric,
               despesas_acessorias numeric, cst_icms varchar, cfop varchar, aliquota_icms numeric,
               base_calculo_icms numeric, valor_icms numeric, base_calculo_icms_st numeric, valor_icms_st numeric,
               valor_reducao_base_calculo numeric, valor_pis numeric, valor_cofins numeric,
               geraregistroitem numeric)
LANGUAGE sql STABLE AS $$
  SELECT CAST(date_trunc('day', v.data_emissao) AS timestamp),
         CAST(CASE WHEN p_registro = 'C500'
                   THEN CASE WHEN trim(v.modelo) IN ('06', '28') THEN trim(v.modelo) ELSE '06' END
                   ELSE CASE WHEN trim(v.modelo) IN ('21', '22') THEN trim(v.modelo) ELSE '22' END END AS varchar),
         CAST(COALESCE(lpad(NULLIF(trim(CAST(COALESCE(v.codigo_municipio, ce.codigo_municipio_ibge) AS varchar)), ''), 7,
                       '0'), ' ') AS varchar),
         CAST(COALESCE(NULLIF(replace(COALESCE(v.serie, ''), ' ', ''), ''), ' ') AS varchar),
         v.id_nota_fiscal, v.documento,
         pkg_apuracao_icms.documento_valido(v.situacao_nfe, v.cod_sit), v.cod_sit IN ('02', '03'),
         v.valor_total, v.id_item_nota, v.numero_item, CAST(v.codigo_produto AS varchar), v.codigo_material,
         v.quantidade, CAST(v.unidade_medida AS varchar), v.total_item, v.valor_contabil, v.valor_desconto,
         v.despesas_acessorias, CAST(v.cst_icms AS varchar), CAST(v.cfop AS varchar), CAST(v.aliquota_icms AS numeric),
         v.base_calculo_icms, v.valor_icms, v.base_calculo_icms_st, v.valor_icms_st, v.valor_reducao_base_calculo,
         v.valor_pis, v.valor_cofins, CAST(v.geraregistroitem AS numeric)
    FROM telva_nfe.v_item_nota_fiscal v
    -- The company's city, by its postal code.
    LEFT JOIN telva_fin.cep cp ON cp.cep = v.cep_empresa
    LEFT JOIN telva_fin.cidade ce ON ce.id_cidade = cp.id_cidade
   WHERE v.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
     AND v.tipo_documento = 1
     AND v.registro_efd = p_registro
     AND (p_registro <> 'C500' OR v.valor_total > 0)
     AND CASE WHEN p_leiaute = '002' THEN 'B' ELSE v.ind_perfil END = 'B'
     AND v.data_emissao >= p_data_inicial
     AND v.data_emissao < p_data_final + INTERVAL '1 day'
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_contas_perfil_b(varchar, varchar, timestamp, timestamp) TO telva_user;
