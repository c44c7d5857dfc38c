-- The accounting office of a fiscal year as the writers of layouts 002 to 004 read it for 0100:
-- the columns the configuration did not keep yet.
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS cnpj_escritorio_contabil varchar(18);
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS compl_escritorio_contabil varchar(60);
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS fax_escritorio_contabil varchar(20);
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS email_escritorio_contabil varchar(100);
