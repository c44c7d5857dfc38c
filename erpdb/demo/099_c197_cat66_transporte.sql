-- The CAT 66 adjustment of the freight taken (080_documentos_bloco_d.sql) is one the settlement
-- stored, as the one of invoice 150012 (055_documentos_bloco_c.sql) is: D197 carries only the
-- CAT 66 adjustments a settlement took.
UPDATE telva_nfe.nota_fiscal_ajuste SET id_apuracao_icms = 1 WHERE id_nota_fiscal_ajuste = 800001;
