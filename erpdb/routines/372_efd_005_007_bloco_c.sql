-- The payment and freight indicators that layout 005 writes in C100 as the document stores them,
-- in the guide's own codes (the later layouts derive them from the payment form and the freight
-- modality).
ALTER TABLE telva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS ind_pgto varchar(1);
ALTER TABLE telva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS identificador_frete varchar(1);

-- The sales of one Z reading of layouts 005 and 006, the printer's series first.
CREATE OR REPLACE FUNCTION telva_fis.efd005_vendas_reducao_z(p_id_reducao_z numeric) RETURNS SETOF numeric
LANGUAGE sql STABLE AS $$
  SELECT * FROM telva_fis.efd_vendas_reducao_z_dia(p_id_reducao_z, true)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd005_vendas_reducao_z(numeric) TO telva_user;
