-- The voided CT-e number ranges of the materials module, of a series or of any (no series): what
-- register 1710 of EFD layouts 005 and 006 reads (the later layouts read those of the fiscal
-- module) and the voided CT-e numbers of block D of layouts 005 to 007.
CREATE TABLE IF NOT EXISTS telva_mat.inutilizacao_cte (
  id_inutilizacao_cte  numeric(12) PRIMARY KEY,
  codigo_empresa       integer NOT NULL,
  numero_inicial       numeric(9) NOT NULL,
  numero_final         numeric(9) NOT NULL,
  data_criacao         timestamp(0) NOT NULL,
  serie                varchar(3)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON telva_mat.inutilizacao_cte TO telva_user;
