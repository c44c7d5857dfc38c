-- What the EFD writers of layouts 010 to 013 read beyond the tables of the later layouts.

-- The CNPJ or CPF of the other party as the NF-e carries it; the participants of those layouts
-- take it from the document (the entity's when the document has none).
ALTER TABLE telva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS cnpj_cpf_dest varchar(18);
