-- Entry categories whose items without a material code are listed as items of block 0: the
-- EFD writer's inconsistency report lists those of them that have no NCM.
ALTER TABLE telva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS efd_registro0200 numeric(1) DEFAULT 0;
