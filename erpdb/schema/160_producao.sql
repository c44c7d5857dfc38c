-- Production: the lines and the production orders of the ERP's production planning. The
-- settlement's EFD generation refuses a period with block K while orders of the period are
-- still open past their production time.
CREATE TABLE telva_pcp.linha_producao (
  id_linha_producao  numeric(10) PRIMARY KEY,
  codigo_empresa     integer NOT NULL REFERENCES telva_fis.empresa,
  descricao          varchar(60),
  -- Days an order of this line takes from its scheduled date.
  dias_producao      numeric(5) NOT NULL DEFAULT 0
);

CREATE TABLE telva_pcp.tabela_pcp (
  id_tabela_pcp      numeric(12) PRIMARY KEY,
  id_linha_producao  numeric(10) NOT NULL REFERENCES telva_pcp.linha_producao,
  data_programacao   timestamp(0) NOT NULL,
  -- 'A' open, 'F' finished, 'C' cancelled.
  situacao           varchar(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'F', 'C')),
  data_fechamento    timestamp(0)
);
CREATE INDEX tabela_pcp_programacao ON telva_pcp.tabela_pcp (data_programacao);

GRANT USAGE ON SCHEMA telva_pcp TO telva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON telva_pcp.linha_producao, telva_pcp.tabela_pcp TO telva_user;
