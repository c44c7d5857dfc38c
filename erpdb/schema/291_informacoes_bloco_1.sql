-- What block 1 of the EFD reads beyond the documents: the export declarations of the sales
-- module and the invoices behind indirect exports, the DIPAM codes of the document categories,
-- the municipality where a transport starts, card receipts of NFC-e coupons, the bank
-- movements that count as payment-intermediary sales, contingency parameters of NF-e issue
-- and voided NF-e numbers.

-- The DIPAM code of a company's entry category (TIPO 'E') or order category (TIPO 'S').
CREATE TABLE IF NOT EXISTS telva_fis.parametro_dipam (
  codigo_empresa  integer NOT NULL,
  tipo            varchar(1) NOT NULL CHECK (tipo IN ('E', 'S')),
  categoria       numeric(10) NOT NULL,
  codigo_ipm      varchar(60),
  PRIMARY KEY (codigo_empresa, tipo, categoria)
);

-- Receipts of an NFC-e coupon; a card receipt has a card fee and the card operator's entity.
ALTER TABLE telva_pdv.cupom
  ADD COLUMN IF NOT EXISTS codigo_empresa integer,
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_emissao_nfce numeric(1),
  ADD COLUMN IF NOT EXISTS cnpj_intermediador varchar(14);
CREATE TABLE IF NOT EXISTS telva_pdv.cupom_recebimento (
  id_cupom_recebimento   numeric(12) PRIMARY KEY,
  id_cupom               numeric(12) NOT NULL REFERENCES telva_pdv.cupom,
  valor                  numeric(15,2) NOT NULL,
  taxa_cartao            numeric(7,4),
  id_entidade_operadora  numeric(12)
);

-- Bank movements; a credit (TIPO 'C') of a history the company lists counts in 1601 by the
-- CNPJ of its agency, for the origins the company enables.
CREATE TABLE IF NOT EXISTS telva_fin.agencia (
  id_agencia  numeric(10) PRIMARY KEY
);
ALTER TABLE telva_fin.agencia ADD COLUMN IF NOT EXISTS cnpj varchar(14), ADD COLUMN IF NOT EXISTS nome varchar(60);
CREATE TABLE IF NOT EXISTS telva_fin.movimento_bancario (
  id_movimento_bancario  numeric(12) PRIMARY KEY,
  codigo_empresa         integer NOT NULL,
  id_agencia             numeric(10) NOT NULL REFERENCES telva_fin.agencia,
  id_historico_bancario  numeric(10) NOT NULL,
  tipo                   varchar(1) NOT NULL,
  origem                 varchar(1) NOT NULL,
  data_movimento         timestamp(0) NOT NULL,
  valor                  numeric(15,2) NOT NULL,
  valor_titulos          numeric(15,2) NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS telva_fis.empresa_historico_bancario_efd (
  codigo_empresa         integer NOT NULL,
  id_historico_bancario  numeric(10) NOT NULL,
  PRIMARY KEY (codigo_empresa, id_historico_bancario)
);
ALTER TABLE telva_fis.empresa
  ADD COLUMN IF NOT EXISTS mov_manuais_1601 numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS mov_receber_1601 numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS mov_contra_partida_1601 numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS mov_extrato_1601 numeric(1) DEFAULT 0;

-- Contingency parameters of NF-e issue and voided NF-e number ranges.
CREATE TABLE IF NOT EXISTS telva_nfe.param_nfe_contingencia (
  id_param_nfe_contingencia  numeric(10) PRIMARY KEY,
  numero_autorizacao         varchar(60)
);
CREATE TABLE IF NOT EXISTS telva_mat.inutilizacao_nfe (
  id_inutilizacao_nfe  numeric(12) PRIMARY KEY,
  codigo_empresa       integer NOT NULL,
  serie                varchar(3),
  numero_inicial       numeric(9) NOT NULL,
  numero_final         numeric(9) NOT NULL,
  data_criacao         timestamp(0) NOT NULL
);

GRANT SELECT ON telva_fis.parametro_dipam, telva_pdv.cupom_recebimento,
  telva_fin.agencia, telva_fin.movimento_bancario, telva_fis.empresa_historico_bancario_efd,
  telva_nfe.param_nfe_contingencia, telva_mat.inutilizacao_nfe
  TO telva_user;
