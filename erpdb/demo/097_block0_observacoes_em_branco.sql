-- Two exits of the demo month whose observation is only a line break or only blanks: no text of
-- the file, in any layout (no 0450, no C110), as a document without observation.
UPDATE telva_nfe.nota_fiscal SET observacoes = E'\r\n' WHERE id_nota_fiscal = 202;
UPDATE telva_nfe.nota_fiscal SET observacoes = E'  \n ' WHERE id_nota_fiscal = 203;
