-- The offal that block K reports as consumed: the heads slaughtered in a range, shared among
-- the products made from their raw material in proportion to what each produced
-- (telva_pcp.efd014_miudos_bloco_k, with the companies of every layout's file).

-- The stock ledger of materials, as far as the offal reads it: the entries ('E') that book an
-- order item's production by hand. The ledger's own file creates it; the columns read here
-- are added when it lacks them.
CREATE TABLE IF NOT EXISTS telva_mat.conta_corrente_estoque (
  sequencial_conta_corrente  numeric(12) PRIMARY KEY,
  codigo_material            numeric(12),
  operacao                   varchar(1),
  quantidade                 numeric(15,3),
  data_saldo                 timestamp(0)
);
ALTER TABLE telva_mat.conta_corrente_estoque
  ADD COLUMN IF NOT EXISTS operacao varchar(1),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,3),
  ADD COLUMN IF NOT EXISTS data_saldo timestamp(0),
  ADD COLUMN IF NOT EXISTS id_item_tabela_pcp numeric(12);
GRANT SELECT ON telva_mat.conta_corrente_estoque TO telva_user;
