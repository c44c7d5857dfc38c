-- Entry items with a rate differential are few: the check at the start of the EFD run for
-- differentials without an adjustment code finds them without reading every item of the period.
CREATE INDEX IF NOT EXISTS item_nota_diferencial_aliquota ON telva_nfe.item_nota (id_nota_fiscal)
  WHERE diferencial_aliquota_icms > 0;
