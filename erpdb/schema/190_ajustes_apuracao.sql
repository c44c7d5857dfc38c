-- What the settlement's adjustment pages read besides the settlement's own tables: the DIEF
-- mark of an ICMS history, and the customers an exit document of an adjustment names.

ALTER TABLE telva_fis.historico_icms ADD COLUMN IF NOT EXISTS dief numeric(1) DEFAULT 0;

-- Customers, as the suppliers: an entity with its state of activity ('A' active).
CREATE TABLE IF NOT EXISTS telva_fin.cliente (
  codigo_cliente  numeric(12) PRIMARY KEY,
  id_entidade     numeric(12) NOT NULL REFERENCES telva_ven.entidade,
  situacao        varchar(1) NOT NULL DEFAULT 'A'
);
CREATE INDEX IF NOT EXISTS cliente_entidade ON telva_fin.cliente (id_entidade);

GRANT SELECT ON telva_fin.cliente TO telva_user;
