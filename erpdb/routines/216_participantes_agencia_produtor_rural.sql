-- Columns for tables that later schema files create (agencies and rural properties), hence
-- added after the whole schema.
-- A bank agency is listed as a participant of the EFD (the agency of card-sale bank credits):
-- its address, city and country.
ALTER TABLE telva_fin.agencia ADD COLUMN IF NOT EXISTS endereco varchar(60), ADD COLUMN IF NOT EXISTS numero varchar(10),
  ADD COLUMN IF NOT EXISTS bairro varchar(60), ADD COLUMN IF NOT EXISTS id_cidade numeric(10),
  ADD COLUMN IF NOT EXISTS uf varchar(2), ADD COLUMN IF NOT EXISTS id_pais numeric(10);

-- A rural property belongs to a producer and may have a CNPJ of its own; a participant that is
-- no legal person takes the producer registration of its property.
ALTER TABLE telva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS id_pecuarista numeric(12),
  ADD COLUMN IF NOT EXISTS cnpj varchar(14);
