-- What block C of layouts 010 to 013 reads besides the tables of layout 018: the voided NF-e and
-- NFC-e number ranges (shared with the other layouts' C100, created here only when missing) and
-- the series of the company's parameters that tell the operation of a voided NF-e number.

ALTER TABLE telva_mat.inutilizacao_nfe ADD COLUMN IF NOT EXISTS indicador_operacao numeric(1);

CREATE TABLE IF NOT EXISTS telva_pdv.inutilizacao_nfce (
  id_inutilizacao_nfce  numeric(12) PRIMARY KEY,
  codigo_empresa        integer NOT NULL,
  serie                 varchar(3),
  numero_inicial        numeric(9) NOT NULL,
  numero_final          numeric(9) NOT NULL,
  data_criacao          timestamp(0) NOT NULL
);

-- Exit series (own notes, returns of entries and of raw material, services) and entry series
-- (raw material, returns of exits).
ALTER TABLE telva_ven.parametros
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS serie_devolucao_entrada varchar(3),
  ADD COLUMN IF NOT EXISTS serie_dev_materia_prima varchar(3),
  ADD COLUMN IF NOT EXISTS serie_nfse varchar(3),
  ADD COLUMN IF NOT EXISTS serie_materia_prima varchar(3),
  ADD COLUMN IF NOT EXISTS serie_devolucao_saida varchar(3);

CREATE SCHEMA IF NOT EXISTS pkg_inutilizacao_nfe;
CREATE SCHEMA IF NOT EXISTS pkg_inutilizacao_nfce;

GRANT SELECT ON telva_pdv.inutilizacao_nfce TO telva_user;
GRANT USAGE ON SCHEMA pkg_inutilizacao_nfe, pkg_inutilizacao_nfce TO telva_user;
