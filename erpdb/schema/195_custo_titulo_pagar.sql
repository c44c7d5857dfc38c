-- The cost-centre split of the finance module's payables; a payable's rows go with it.
CREATE TABLE IF NOT EXISTS telva_fin.custo_titulo_pagar (
  id_custo_titulo_pagar    numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar  numeric(12) NOT NULL,
  codigo_centro_custo      numeric(10),
  valor                    numeric(15,2) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS custo_titulo_pagar_titulo ON telva_fin.custo_titulo_pagar (sequencial_titulo_pagar);
GRANT SELECT, INSERT, UPDATE, DELETE ON telva_fin.custo_titulo_pagar TO telva_user;
