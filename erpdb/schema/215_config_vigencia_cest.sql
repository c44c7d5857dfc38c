-- The first day on which items carry their CEST in the EFD item table (0200); an empty date
-- sets no limit.
ALTER TABLE telva.config_telva ADD COLUMN IF NOT EXISTS inicio_vigencia_codigo_cest timestamp(0);
