-- Routines of block C that the writers of layouts 010 to 018 share: the exit utility bills of a
-- profile-B company that C600 consolidates, and the fiscal-printer sales that no Z reading takes.

-- The companies whose documents a writer reads for a settlement company, by layout: from 017 on
-- every company with the same CNPJ and state registration; before it as
-- telva_fis.efd_empresas_leiaute gives them (016 the same CNPJ, up to 015 the company alone).
CREATE OR REPLACE FUNCTION telva_fis.efd_empresas_escopo(p_codigo_empresa numeric, p_leiaute varchar)
RETURNS SETOF integer
LANGUAGE sql STABLE AS $$
  SELECT e.codigo_empresa
    FROM telva_fis.empresa e, telva_fis.empresa c
   WHERE p_leiaute >= '017'
     AND c.codigo_empresa = p_codigo_empresa
     AND trim(e.cgc) = trim(c.cgc)
     AND trim(e.inscricao_estadual) = trim(c.inscricao_estadual)
  UNION
  SELECT l.codigo_empresa
    FROM telva_fis.efd_empresas_leiaute(p_codigo_empresa, p_leiaute) l(codigo_empresa)
   WHERE p_leiaute < '017'
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_empresas_escopo(numeric, varchar) TO telva_user;

-- The item rows of the period's exit utility bills that C500 leaves to C600: those of a
-- profile-B company of the models C600 consolidates (telva_fis.efd_conta_consolidada says which),
-- of a value, cancelled bills included; from 017 on the denied and voided numbers (04, 05) are no
-- bill, as in its C500. So C500 and C600 together carry the exit bills that the settlement
-- counts. Plain SQL, so the planner inlines it.
CREATE OR REPLACE FUNCTION telva_fis.efd_itens_contas_c600(p_codigo_empresa numeric, p_leiaute varchar,
                                                           p_data_inicial timestamp, p_data_final timestamp)
RETURNS SETOF telva_fis.v_nota_saida_icms
LANGUAGE sql STABLE AS $$
  SELECT v.*
    FROM telva_fis.v_nota_saida_icms v
   WHERE v.codigo_empresa IN (SELECT telva_fis.efd_empresas_escopo(p_codigo_empresa, p_leiaute))
     AND v.registro_efd = 'C500'
     AND v.valor_total > 0
     AND v.data_emissao >= date_trunc('day', p_data_inicial)
     AND v.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day'
     AND telva_fis.efd_conta_consolidada(v.tipo_documento, v.registro_efd, v.ind_perfil, v.modelo)
     AND (p_leiaute < '017' OR v.cod_sit NOT IN ('04', '05'))
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_itens_contas_c600(numeric, varchar, timestamp, timestamp) TO telva_user;

-- The item rows of the bills of one C600 group (day, model, municipality of the consumers and
-- series, as C600 forms them), cancelled bills included: C601, C610 and C690 read their group here.
CREATE OR REPLACE FUNCTION telva_fis.efd_itens_grupo_c600(p_codigo_empresa numeric, p_leiaute varchar, p_dia timestamp,
                                                          p_cod_mod varchar, p_cod_mun varchar, p_ser varchar)
RETURNS SETOF telva_fis.v_nota_saida_icms
LANGUAGE sql STABLE AS $$
  SELECT v.*
    FROM telva_fis.efd_itens_contas_c600(p_codigo_empresa, p_leiaute, p_dia, p_dia) v
   WHERE trim(v.modelo) = p_cod_mod
     AND COALESCE(lpad(NULLIF(trim(CAST(v.codigo_municipio AS varchar)), ''), 7, '0'), ' ')
         = COALESCE(NULLIF(trim(p_cod_mun), ''), ' ')
     AND COALESCE(NULLIF(substr(trim(v.serie), 1, 4), ''), ' ') = COALESCE(NULLIF(trim(p_ser), ''), ' ')
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_itens_grupo_c600(numeric, varchar, timestamp, varchar, varchar, varchar)
  TO telva_user;

-- The fiscal-printer sales of a period that no Z reading of their day takes: the sales routed to
-- C400 of the layout's companies, tied to a printer (their exit record names it, or they carry
-- its series while their exit record names no equipment), on a day that printer has no reading
-- of those companies. The file has no reading to list them under while the settlement counts
-- them: only the printer's own reading can give their counters, so the run reports them.
CREATE OR REPLACE FUNCTION telva_fis.efd_vendas_sem_reducao_z(p_codigo_empresa numeric, p_leiaute varchar,
                                                              p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (id_nota_fiscal numeric, sequencial_pdv numeric)
LANGUAGE sql STABLE AS $$
  SELECT n.id_nota_fiscal, p.sequencial_pdv
    FROM telva_nfe.nota_fiscal n
    LEFT JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
    JOIN telva_fin.pdv p ON ns.sequencial_pdv = p.sequencial_pdv
                         OR (ns.sequencial_pdv IS NULL AND n.serie = p.serie_nota)
   WHERE n.codigo_empresa IN (SELECT telva_fis.efd_empresas_escopo(p_codigo_empresa, p_leiaute))
     AND n.tipo_documento = 1
     AND n.registro_efd = 'C400'
     AND n.situacao <> 'D'
     AND n.data_emissao >= date_trunc('day', p_data_inicial)
     AND n.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day'
     AND NOT EXISTS (SELECT 1 FROM telva_fis.reducao_z z
                      WHERE z.sequencial_pdv = p.sequencial_pdv
                        AND z.codigo_empresa IN (SELECT telva_fis.efd_empresas_escopo(p_codigo_empresa, p_leiaute))
                        AND z.data >= date_trunc('day', n.data_emissao)
                        AND z.data < date_trunc('day', n.data_emissao) + INTERVAL '1 day')
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_vendas_sem_reducao_z(numeric, varchar, timestamp, timestamp) TO telva_user;

-- The section of the inconsistency report that names those sales, as every layout's report
-- query lists it: by number, series and day of issue.
CREATE OR REPLACE FUNCTION telva_fis.efd_secao_vendas_sem_reducao_z(p_codigo_empresa numeric, p_leiaute varchar,
                                                                    p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (relatorio varchar, coluna_codigo varchar, coluna_nome varchar, coluna_detalhe varchar,
               coluna_uf varchar, codigo varchar, nome varchar, rg_inscricao varchar, uf varchar)
LANGUAGE sql STABLE AS $$
  SELECT CAST('Cupons Fiscais de ECF em Dia sem Redução Z (fora do Bloco C)' AS varchar),
         CAST('Número Cupom' AS varchar), CAST('Série' AS varchar), CAST('Data' AS varchar), CAST(' ' AS varchar),
         CAST(n.documento AS varchar), CAST(n.serie AS varchar), to_char(n.data_emissao, 'DD/MM/YYYY'),
         CAST(' ' AS varchar)
    FROM telva_fis.efd_vendas_sem_reducao_z(p_codigo_empresa, p_leiaute, p_data_inicial, p_data_final) v
    JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = v.id_nota_fiscal
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_secao_vendas_sem_reducao_z(numeric, varchar, timestamp, timestamp)
  TO telva_user;
