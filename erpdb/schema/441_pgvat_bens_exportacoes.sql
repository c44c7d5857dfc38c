-- What the PGVAT file reads beyond the documents of the period: the entry item a fixed asset
-- came in with (its supplier is a participant and its item an item of the file while its CIAP
-- credit runs), and which entry categories list their items in the EFD item register (the
-- inconsistency report checks their NCM).
ALTER TABLE telva_fis.bem ADD COLUMN IF NOT EXISTS id_item_nota numeric(12) REFERENCES telva_nfe.item_nota;
CREATE INDEX IF NOT EXISTS bem_item_nota ON telva_fis.bem (id_item_nota);
ALTER TABLE telva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS efd_registro0200 numeric(1) DEFAULT 0;
