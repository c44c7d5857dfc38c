-- The day an entry invoice's goods entered stock, by which block K dates the reclassifications
-- of its composite items. The invoice table is created after the block K tables, so its column
-- is added here, once every table exists.
ALTER TABLE telva_mat.nota_entrada ADD COLUMN IF NOT EXISTS data_entrada timestamp(0);
