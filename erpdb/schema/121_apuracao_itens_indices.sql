-- The settlement's routines sum, over the period's items, amounts that most items do not carry:
-- each reads only the items with its amount instead of every item of the month. The routines
-- test the plain columns (x <> 0), which the columns' statistics estimate, so that these serve.

-- The benefit of the FEEF (presumed credit or relieved ICMS) and the presumed credit that the
-- own ICMS routine turns into adjustment entries, of exits and of the entries returning them.
CREATE INDEX IF NOT EXISTS item_nota_apuracao_beneficio ON telva_nfe.item_nota (id_nota_fiscal)
  WHERE valor_credito_presumido <> 0 OR valor_desoneracao_icms <> 0;

-- The Fundersul of the exits.
CREATE INDEX IF NOT EXISTS item_nota_apuracao_fundersul ON telva_nfe.item_nota (id_nota_fiscal)
  WHERE valor_fundersul <> 0;

-- The retained ICMS of the ICMS-ST per state.
CREATE INDEX IF NOT EXISTS item_nota_apuracao_icms_st ON telva_nfe.item_nota (id_nota_fiscal)
  WHERE valor_icms_st <> 0;

-- The DIFAL and FCP of exits to final consumers of other states and of their returns.
CREATE INDEX IF NOT EXISTS item_nota_apuracao_difal ON telva_nfe.item_nota (id_nota_fiscal)
  WHERE valor_icms_inter_uf_destino <> 0 OR valor_fcp_uf_destino <> 0 OR valor_icms_inter_uf_remetente <> 0;
