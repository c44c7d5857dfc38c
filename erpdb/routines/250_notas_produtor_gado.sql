-- Columns for tables that later schema files create, hence added after the whole schema.
-- A rural producer's note of a cattle purchase order: who issued it, its model (5 an NF-e of the
-- producer, 4 the paper producer note, 7 not a fiscal document), series, date, access key and
-- the producer's operation nature (CFOP).
ALTER TABLE telva_pec.nota_fiscal_produtor
  ADD COLUMN IF NOT EXISTS id_entidade numeric(12),
  ADD COLUMN IF NOT EXISTS modelo numeric(2),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44),
  ADD COLUMN IF NOT EXISTS cfop varchar(4);
CREATE INDEX IF NOT EXISTS nota_fiscal_produtor_ordem ON telva_pec.nota_fiscal_produtor (id_ordem_compra_gado);

-- Whether an operation nature enters ('E') or leaves ('S') the issuer's stock.
ALTER TABLE telva_mat.natureza_operacao ADD COLUMN IF NOT EXISTS operacao varchar(1);
