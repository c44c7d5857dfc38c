-- The accounting balances the DIEF reads for the previous year: the movement of each account
-- per branch and day, the kind of each account, and the DIEF expense and stock codes with the
-- accounts that each code adds up.

-- 'A' asset, 'D' debit or 'C' credit nature of an account (the DIEF maps expense accounts of
-- kind D or C and stock accounts of kind A).
ALTER TABLE telva_fis.conta_contabil ADD COLUMN IF NOT EXISTS tipo_classificacao varchar(1);
-- Inactive branches take no part in the balances.
ALTER TABLE telva_fis.filial ADD COLUMN IF NOT EXISTS ativo numeric(1) NOT NULL DEFAULT 1;

-- The debits and credits of an account on one day; ID_FILIAL null or 0 is the head office.
CREATE SEQUENCE IF NOT EXISTS telva_fis.sq_saldo_conta;
CREATE TABLE IF NOT EXISTS telva_fis.saldo_conta (
  id_saldo_conta         numeric(12) PRIMARY KEY,
  codigo_conta_contabil  numeric(12) NOT NULL REFERENCES telva_fis.conta_contabil ON DELETE CASCADE,
  id_filial              numeric(10),
  data                   timestamp(0) NOT NULL,
  total_debito           numeric(15,2) NOT NULL DEFAULT 0,
  total_credito          numeric(15,2) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS saldo_conta_conta_data ON telva_fis.saldo_conta (codigo_conta_contabil, data);

-- The DIEF codes. Their number is fixed by the declaration's records: ten expense codes
-- (record 88-13) and three stock codes (records 88-14 and 88-15, whose totals leave out the
-- third one, the stock of third parties).
CREATE TABLE IF NOT EXISTS telva_fis.parametros_despesas_dief (
  codigo_despesa_dief  numeric(3) PRIMARY KEY,
  descricao            varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS telva_fis.despesas_contas_dief (
  codigo_conta_contabil  numeric(12) NOT NULL REFERENCES telva_fis.conta_contabil ON DELETE CASCADE,
  codigo_despesa_dief    numeric(3) NOT NULL REFERENCES telva_fis.parametros_despesas_dief,
  PRIMARY KEY (codigo_conta_contabil, codigo_despesa_dief)
);
CREATE TABLE IF NOT EXISTS telva_fis.parametros_estoque_dief (
  codigo_estoque_dief  numeric(3) PRIMARY KEY,
  descricao            varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS telva_fis.estoque_contas_dief (
  codigo_conta_contabil  numeric(12) NOT NULL REFERENCES telva_fis.conta_contabil ON DELETE CASCADE,
  codigo_estoque_dief    numeric(3) NOT NULL REFERENCES telva_fis.parametros_estoque_dief,
  PRIMARY KEY (codigo_conta_contabil, codigo_estoque_dief)
);

INSERT INTO telva_fis.parametros_despesas_dief (codigo_despesa_dief, descricao) VALUES
  (1, 'Salários, Ordenados e Encargos'), (2, 'Pró-Labore'), (3, 'Aluguéis'), (4, 'Energia Elétrica'),
  (5, 'Água e Esgoto'), (6, 'Comunicação'), (7, 'Combustíveis e Lubrificantes'), (8, 'Fretes e Carretos'),
  (9, 'Tributos'), (10, 'Outras Despesas')
ON CONFLICT (codigo_despesa_dief) DO NOTHING;
INSERT INTO telva_fis.parametros_estoque_dief (codigo_estoque_dief, descricao) VALUES
  (1, 'Estoque Próprio em Poder do Contribuinte'), (2, 'Estoque Próprio em Poder de Terceiros'),
  (3, 'Estoque de Terceiros em Poder do Contribuinte')
ON CONFLICT (codigo_estoque_dief) DO NOTHING;

CREATE OR REPLACE VIEW telva_fis.v_despesas_dief AS
  SELECT codigo_despesa_dief AS id, descricao AS despesa FROM telva_fis.parametros_despesas_dief;
CREATE OR REPLACE VIEW telva_fis.v_estoque_dief AS
  SELECT codigo_estoque_dief AS id, descricao AS estoque FROM telva_fis.parametros_estoque_dief;

GRANT SELECT ON telva_fis.saldo_conta, telva_fis.parametros_despesas_dief, telva_fis.despesas_contas_dief,
  telva_fis.parametros_estoque_dief, telva_fis.estoque_contas_dief, telva_fis.v_despesas_dief,
  telva_fis.v_estoque_dief TO telva_user;
