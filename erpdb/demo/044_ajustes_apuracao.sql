-- What the demo road needs to walk the adjustment pages of the demo month: a history of the
-- amounts paid outside the settlement, and the NF-e model an adjustment document names
-- (electronic, so its access key is typed). The road itself types, through the windows:
--   ICMS  Outros Débitos      history 1   100,00  with a document (NF-e 4521 of supplier 10, material
--                                                 501 for 100,00) and additional information (DAR)
--         Estorno de Créditos history 2    50,00
--         Outros Créditos     history 3    80,00
--         Estorno de Débitos  history 4    20,00
--         Deduções            history 5    40,00
--         extra-apuração      history 20   25,00
--   IPI   Outros Débitos      history 1    60,00;  Deduções history 5  10,00
--   ST SP Outros Créditos     history 3    14,80
--   DIFAL MG Outros Créditos  history 3    30,00
--   FCP RJ Deduções           history 5    10,00
-- and, through the bulk change, the document adjustment code MS10000002 on the cancelled S9,
-- which counts nowhere. The totals these give are in 040_notas_mes.sql.
INSERT INTO telva_fis.historico_icms
  (id_historico_icms, descricao, tipo, estorno, extra_apuracao, codigo_subitem, efd_gia, codigo_ajuste)
VALUES (20, 'ICMS recolhido antecipadamente', 'D', 0, 1, '002.98', 1, 'MS050099');

INSERT INTO telva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico)
VALUES (440055, '55', 'Nota fiscal eletrônica - NF-e', 1);
