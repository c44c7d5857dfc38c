-- What block K reads of production when its orders are reached through the table that the
-- production planning fills for one settlement (layout 009): that table and the remittances of
-- goods sent to third parties for processing.

-- The production orders of a settlement's period and company: the order number, the product
-- and the production table it was made under. Filled by pkg_bloco_k.grava_tabela_pcp.
CREATE TABLE IF NOT EXISTS telva_fis.bloco_k230 (
  id_apuracao_icms  numeric(12) NOT NULL,
  codigo_empresa    integer NOT NULL,
  numero_op         varchar(30) NOT NULL,
  codigo_produto    varchar(60) NOT NULL,
  id_tabela_pcp     numeric(12) NOT NULL REFERENCES telva_pcp.tabela_pcp,
  PRIMARY KEY (id_apuracao_icms, numero_op, codigo_produto, id_tabela_pcp)
);

-- The exit invoices by which an order's goods went to third parties for processing.
CREATE TABLE IF NOT EXISTS telva_pcp.tabela_pcp_rem_beneficiamento (
  id_rem_beneficiamento  numeric(12) PRIMARY KEY,
  id_tabela_pcp          numeric(12) NOT NULL REFERENCES telva_pcp.tabela_pcp,
  id_nota_fiscal         numeric(12) NOT NULL REFERENCES telva_nfe.nota_fiscal
);
CREATE INDEX IF NOT EXISTS tabela_pcp_rem_beneficiamento_ordem ON telva_pcp.tabela_pcp_rem_beneficiamento (id_tabela_pcp);

GRANT SELECT, INSERT, UPDATE, DELETE ON telva_fis.bloco_k230 TO telva_user;
GRANT SELECT ON telva_pcp.tabela_pcp_rem_beneficiamento TO telva_user;
