-- Settlements of the cattle-buying module: a purchase order of cattle is settled by an entry
-- note of the company (ID_NOTA_FISCAL), and the notes the settlement issued are kept by kind:
-- TIPO_NOTA 'J' the settlement's own note, 'C' a complementary note, whose
-- CATEGORIA_COMPLEMENTO says what it complements.
CREATE TABLE IF NOT EXISTS telva_pec.acerto (
  id_acerto             numeric(12) PRIMARY KEY,
  codigo_empresa        integer NOT NULL,
  id_ordem_compra_gado  numeric(12) NOT NULL,
  id_nota_fiscal        numeric(12),
  data_acerto           timestamp(0)
);
CREATE INDEX IF NOT EXISTS acerto_nota_fiscal_entrada ON telva_pec.acerto (id_nota_fiscal);

CREATE TABLE IF NOT EXISTS telva_pec.acerto_nota_fiscal (
  id_acerto_nota_fiscal  numeric(12) PRIMARY KEY,
  id_acerto              numeric(12) NOT NULL REFERENCES telva_pec.acerto ON DELETE CASCADE,
  id_nota_fiscal         numeric(12) NOT NULL,
  tipo_nota              varchar(1) NOT NULL,
  categoria_complemento  numeric(10)
);
CREATE INDEX IF NOT EXISTS acerto_nota_fiscal_nota ON telva_pec.acerto_nota_fiscal (id_nota_fiscal);
CREATE INDEX IF NOT EXISTS acerto_nota_fiscal_tipo ON telva_pec.acerto_nota_fiscal (id_acerto, tipo_nota);

GRANT SELECT ON telva_pec.acerto, telva_pec.acerto_nota_fiscal TO telva_user;
