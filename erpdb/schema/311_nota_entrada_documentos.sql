-- The documents an entry document of the supplies module refers to: exit notes or other entry
-- notes, each by its note number (SEQUENCIAL_NOTA of the fiscal document). The layout 017 EFD
-- writer lists them under the entry (C110 "NOTA SUPRIMENTOS REFERENCIADA" and C113).
CREATE TABLE IF NOT EXISTS telva_mat.nota_entrada_documentos (
  id_nota_entrada_documento     numeric(12) PRIMARY KEY,
  sequencial_nota_entrada       numeric(12) NOT NULL,
  sequencial_nota_saida         numeric(12),
  sequencial_nota_entrada_ref   numeric(12),
  CHECK ((sequencial_nota_saida IS NULL) <> (sequencial_nota_entrada_ref IS NULL))
);
CREATE INDEX IF NOT EXISTS nota_entrada_documentos_entrada
  ON telva_mat.nota_entrada_documentos (sequencial_nota_entrada);
GRANT SELECT ON telva_mat.nota_entrada_documentos TO telva_user;
