-- The accounting office of a fiscal year as the writers of layouts 002 to 004 read it for 0100:
-- the columns the configuration did not keep yet.
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS cnpj_escritorio_contabil varchar(18);
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS compl_escritorio_contabil varchar(60);
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS fax_escritorio_contabil varchar(20);
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS email_escritorio_contabil varchar(100);

-- The document items of block 0 of layouts 002 to 004: those of layout 009's selection
-- (efd009_itens_bloco0, entries dated by the later of entry and issue), for the companies of the
-- file (scratch-list key 1). Its conditions written out here with the companies as one list, not
-- a call per company: the planner then expects the month's items and joins them in one pass,
-- where per company it guessed a few and fetched them invoice by invoice. Safe in parallel
-- workers: they read the scratch list of the connection they serve (its session setting).
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_itens_bloco0(p_data_inicial timestamp, p_data_final timestamp)
RETURNS SETOF telva_nfe.v_item_nota_fiscal
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v.*
    FROM telva_nfe.v_item_nota_fiscal v
   WHERE v.codigo_empresa = ANY (ARRAY(SELECT CAST(c.numero AS integer) FROM telva.clausula_in c WHERE c.chave = 1))
     AND v.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
     AND ((v.tipo_documento = 0
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao) >= date_trunc('day', p_data_inicial)
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
               < date_trunc('day', p_data_final) + INTERVAL '1 day')
          OR (v.tipo_documento = 1 AND v.modelo <> '65'
              AND v.data_emissao >= date_trunc('day', p_data_inicial)
              AND v.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day'))
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_itens_bloco0(timestamp, timestamp) TO telva_user;

-- The CIAP goods of the file's companies with movement in the period.
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_bens_ciap(p_data_inicial timestamp, p_data_final timestamp)
RETURNS SETOF telva_fis.bem
LANGUAGE sql STABLE AS $$
  SELECT b.*
    FROM (SELECT DISTINCT CAST(c.numero AS integer) codigo FROM telva.clausula_in c WHERE c.chave = 1) k,
         LATERAL telva_fis.efd009_bens_ciap(k.codigo, p_data_inicial, p_data_final) b
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_bens_ciap(timestamp, timestamp) TO telva_user;
