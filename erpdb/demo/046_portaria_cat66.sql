-- The demo company writes the CAT 66 document adjustments (C197/D197), so its settlement shows
-- the CAT 66 comparison pages.
UPDATE telva_fis.empresa SET gera_registro_c197_pcat66 = 1 WHERE codigo_empresa = 1;
