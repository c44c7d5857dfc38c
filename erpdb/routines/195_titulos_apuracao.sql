-- The payables that a settlement generates (the tax to pay of a partial settlement among
-- them). The payables table is created with the block C documents, after the schema files of
-- this number, so its settlement columns are added here. A payable already paid or posted to
-- the accounts is the finance module's record and no longer goes with its settlement.
ALTER TABLE telva_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(12),
  ADD COLUMN IF NOT EXISTS id_apuracao_icms numeric(10),
  ADD COLUMN IF NOT EXISTS valor_pago numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_pagamento timestamp(0),
  ADD COLUMN IF NOT EXISTS data_contabilizacao timestamp(0);
CREATE UNIQUE INDEX IF NOT EXISTS titulo_pagar_sequencial ON telva_fin.titulo_pagar (sequencial_titulo_pagar);
CREATE INDEX IF NOT EXISTS titulo_pagar_apuracao ON telva_fin.titulo_pagar (id_apuracao_icms);
GRANT SELECT, INSERT, UPDATE, DELETE ON telva_fin.titulo_pagar TO telva_user;
