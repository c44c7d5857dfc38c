-- Entry items with a rate differential are few: the check at the start of the EFD run for
-- differentials without an adjustment code finds them without reading every item of the period.
CREATE INDEX IF NOT EXISTS item_nota_diferencial_aliquota ON telva_nfe.item_nota (id_nota_fiscal)
  WHERE diferencial_aliquota_icms > 0;

-- Documents routed elsewhere than C100 (ECF sales, utilities, CF-e, transport) are few beside
-- the invoices: their registers and the ECF-series check find those of the period through these.
CREATE INDEX IF NOT EXISTS nota_fiscal_fora_c100_emissao ON telva_nfe.nota_fiscal (codigo_empresa, data_emissao)
  WHERE registro_efd <> 'C100';
CREATE INDEX IF NOT EXISTS nota_fiscal_fora_c100_entrada ON telva_nfe.nota_fiscal (codigo_empresa, data_saida_entrada)
  WHERE registro_efd <> 'C100';

-- The withholdings (C130) are few among the exit taxes: each batch of C100 notes looks them up
-- without reading every tax row.
CREATE INDEX IF NOT EXISTS tributacao_saida_retencao ON telva_fis.tributacao_saida (id_item_nota)
  WHERE tipo_imposto IN (5, 6, 11);

-- The sales of a Z reading are the exits of its day, whatever the company: C410, C460 and C490
-- find them without reading every document of the month.
CREATE INDEX IF NOT EXISTS nota_fiscal_saidas_emissao ON telva_nfe.nota_fiscal (data_emissao)
  WHERE tipo_documento = 1;

-- Exits of the paper models 01 and 04 are few beside the electronic ones: the participants of
-- their C160 lines are read for the period without going through every exit of the month.
CREATE INDEX IF NOT EXISTS nota_fiscal_saidas_modelos_01_04 ON telva_nfe.nota_fiscal (codigo_empresa, data_emissao)
  WHERE tipo_documento = 1 AND trim(modelo) IN ('01', '04');
