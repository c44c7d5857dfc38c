-- The accounting office of a fiscal year as the writers of layouts 002 to 004 read it for 0100:
-- the columns the configuration did not keep yet.
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS cnpj_escritorio_contabil varchar(18);
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS compl_escritorio_contabil varchar(60);
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS fax_escritorio_contabil varchar(20);
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS email_escritorio_contabil varchar(100);

-- The document items of block 0 of layouts 002 to 004: those of layout 009's selection, for each
-- company of the file (scratch-list key 1); entries dated by the later of entry and issue.
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_itens_bloco0(p_data_inicial timestamp, p_data_final timestamp)
RETURNS SETOF telva_nfe.v_item_nota_fiscal
LANGUAGE sql STABLE AS $$
  SELECT d.*
    FROM (SELECT DISTINCT CAST(c.numero AS integer) codigo FROM telva.clausula_in c WHERE c.chave = 1) k,
         LATERAL telva_fis.efd009_itens_bloco0(k.codigo, p_data_inicial, p_data_final, 'G') d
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
