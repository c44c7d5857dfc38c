-- Processing by third parties as layout 010's K255 reads it: the exit invoices by which goods
-- were sent to the processor for an order, the raw materials of a group's family, the group's
-- family, and the yield of a product (a percentage: what one unit of raw material gives).

CREATE TABLE IF NOT EXISTS telva_pcp.tabela_pcp_rem_beneficiamento (
  id_rem_beneficiamento  numeric(12) PRIMARY KEY,
  id_tabela_pcp          numeric(12) NOT NULL REFERENCES telva_pcp.tabela_pcp,
  id_nota_fiscal         numeric(12) NOT NULL REFERENCES telva_nfe.nota_fiscal
);
CREATE INDEX IF NOT EXISTS tabela_pcp_rem_beneficiamento_ordem
  ON telva_pcp.tabela_pcp_rem_beneficiamento (id_tabela_pcp);

ALTER TABLE telva_pcp.grupo ADD COLUMN IF NOT EXISTS codigo_familia numeric(6) REFERENCES telva_mat.familia;

CREATE TABLE IF NOT EXISTS telva_pcp.familia_materia_prima (
  codigo_familia   numeric(6) NOT NULL REFERENCES telva_mat.familia,
  codigo_material  numeric(12) NOT NULL REFERENCES telva_mat.material,
  PRIMARY KEY (codigo_familia, codigo_material)
);

-- RENDIMENTO_COMPOSTO, when not 0, takes the place of RENDIMENTO_PADRAO.
ALTER TABLE telva_ven.produto
  ADD COLUMN IF NOT EXISTS rendimento_padrao numeric(7,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rendimento_composto numeric(7,4) DEFAULT 0;

-- The weight of a stock movement of a material kept in pieces; empty: the quantity is the weight.
ALTER TABLE telva_mat.estoque ADD COLUMN IF NOT EXISTS peso numeric(15,4);

GRANT SELECT ON telva_pcp.tabela_pcp_rem_beneficiamento, telva_pcp.familia_materia_prima TO telva_user;
