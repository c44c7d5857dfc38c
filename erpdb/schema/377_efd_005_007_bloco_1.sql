-- The voided CT-e number ranges of the materials module, which register 1710 of EFD layouts 005
-- and 006 reads (the later layouts read those of the fiscal module).
CREATE TABLE IF NOT EXISTS telva_mat.inutilizacao_cte (
  id_inutilizacao_cte  numeric(12) PRIMARY KEY,
  codigo_empresa       integer NOT NULL,
  numero_inicial       numeric(9) NOT NULL,
  numero_final         numeric(9) NOT NULL,
  data_criacao         timestamp(0) NOT NULL
);
GRANT SELECT, INSERT, UPDATE, DELETE ON telva_mat.inutilizacao_cte TO telva_user;
