-- Block 0 of the EFD looks up the document items of one material (its unit conversions):
-- without this index each item with a conversion reads every item of the period.
CREATE INDEX IF NOT EXISTS item_nota_material ON telva_nfe.item_nota (codigo_material);

-- The items with ICMS-ST are few: the tax-substitute registrations of block 0 look for the
-- exits that have one without reading every item of the period.
CREATE INDEX IF NOT EXISTS item_nota_com_st ON telva_nfe.item_nota (id_nota_fiscal) WHERE aliquota_icms_st > 0;

-- The exports of the period (block 1, and the items 0200 lists for them) reach their invoices
-- through the order of each container.
CREATE INDEX IF NOT EXISTS nota_fiscal_pedido ON telva_nfe.nota_fiscal (sequencial_pedido);

-- Few items carry a rate differential or Fundersul: the items the document adjustments name
-- (0200, C197) are found without reading every item of the period.
CREATE INDEX IF NOT EXISTS item_nota_diferencial ON telva_nfe.item_nota (id_nota_fiscal) WHERE diferencial_aliquota_icms > 0;
CREATE INDEX IF NOT EXISTS item_nota_fundersul ON telva_nfe.item_nota (id_nota_fiscal) WHERE valor_fundersul > 0;
-- So do the items with a presumed credit: the documents whose observation the file generates
-- (0460 of layouts 014 to 016) are found from these three kinds of items.
CREATE INDEX IF NOT EXISTS item_nota_credito_presumido ON telva_nfe.item_nota (id_nota_fiscal)
  WHERE aliquota_credito_presumido > 0 AND valor_credito_presumido > 0;

-- The items with an interstate DIFAL for the destination state are few too: C101 of layouts 010
-- to 016 finds them among a batch of documents without reading every item of the batch.
CREATE INDEX IF NOT EXISTS item_nota_difal_destino ON telva_nfe.item_nota (id_nota_fiscal)
  WHERE valor_icms_inter_uf_destino > 0;

-- A CIAP good names the entry item that acquired it: block 0 lists its supplier and item
-- without reading every entry item.
CREATE INDEX IF NOT EXISTS item_nota_sequencial_item ON telva_nfe.item_nota (sequencial_item);
