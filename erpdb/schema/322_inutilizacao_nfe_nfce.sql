-- Voided invoice numbers that block C of the EFD files reports as C100 lines of situation 05:
-- the NF-e ranges (with the operation the number was reserved for, when the issuer kept it) and
-- the NFC-e ranges of the point-of-sale module.
ALTER TABLE telva_mat.inutilizacao_nfe ADD COLUMN IF NOT EXISTS indicador_operacao numeric(1);

CREATE TABLE IF NOT EXISTS telva_pdv.inutilizacao_nfce (
  id_inutilizacao_nfce  numeric(12) PRIMARY KEY,
  codigo_empresa        integer NOT NULL,
  serie                 varchar(3),
  numero_inicial        numeric(9) NOT NULL,
  numero_final          numeric(9) NOT NULL,
  data_criacao          timestamp(0) NOT NULL
);

-- The series a company issues each kind of invoice with: a voided number without its operation
-- is an exit or an entry by the series it belongs to.
ALTER TABLE telva_ven.parametros
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS serie_devolucao_entrada varchar(3),
  ADD COLUMN IF NOT EXISTS serie_dev_materia_prima varchar(3),
  ADD COLUMN IF NOT EXISTS serie_nfse varchar(3),
  ADD COLUMN IF NOT EXISTS serie_materia_prima varchar(3),
  ADD COLUMN IF NOT EXISTS serie_devolucao_saida varchar(3);

CREATE SCHEMA IF NOT EXISTS pkg_inutilizacao_nfe;
CREATE SCHEMA IF NOT EXISTS pkg_inutilizacao_nfce;
GRANT USAGE ON SCHEMA pkg_inutilizacao_nfe, pkg_inutilizacao_nfce TO telva_user;
GRANT SELECT ON telva_pdv.inutilizacao_nfce TO telva_user;
