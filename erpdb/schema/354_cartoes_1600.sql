-- The card fees of the point of sale and their operators, as register 1600 of the older EFD
-- layouts totals the card payments of the coupons: a payment carries its fee (credit or debit)
-- and the operator that took it; an operator may be an entity of the ERP.

CREATE TABLE IF NOT EXISTS telva_pdv.cartao_operadora (
  id_cartao_operadora  numeric(10) PRIMARY KEY,
  descricao            varchar(60),
  id_entidade          numeric(12) REFERENCES telva_ven.entidade
);

CREATE TABLE IF NOT EXISTS telva_pdv.cartao_tarifa (
  id_cartao_tarifa     numeric(10) PRIMARY KEY,
  id_cartao_operadora  numeric(10) NOT NULL REFERENCES telva_pdv.cartao_operadora,
  tipo_credito_debito  varchar(1) NOT NULL CHECK (tipo_credito_debito IN ('C', 'D'))
);

ALTER TABLE telva_pdv.cupom_recebimento
  ADD COLUMN IF NOT EXISTS id_cartao_tarifa numeric(10) REFERENCES telva_pdv.cartao_tarifa,
  ADD COLUMN IF NOT EXISTS id_cartao_operadora numeric(10) REFERENCES telva_pdv.cartao_operadora;

GRANT SELECT ON telva_pdv.cartao_operadora, telva_pdv.cartao_tarifa TO telva_user;
