-- The CIAP current account as block G reads it: each row is one monthly instalment of a good's
-- credit (its number, and whether it is still being appropriated), and the good keeps its
-- acquisition: the date, the ICMS of the operation and the entry item that brought it in.
-- DATA_MOVIMENTO is the month the instalment refers to and VALOR_ICMS its value.

ALTER TABLE telva_fis.conta_corrente_ciap ADD COLUMN IF NOT EXISTS numero_parcela numeric(3);
ALTER TABLE telva_fis.conta_corrente_ciap ADD COLUMN IF NOT EXISTS ativo numeric(1) DEFAULT 1;

ALTER TABLE telva_fis.bem ADD COLUMN IF NOT EXISTS data_aquisicao timestamp(0);
ALTER TABLE telva_fis.bem ADD COLUMN IF NOT EXISTS valor_original_ciap numeric(15,2);
ALTER TABLE telva_fis.bem ADD COLUMN IF NOT EXISTS valor_base_ciap numeric(15,2);
-- SEQUENCIAL_ITEM_ENTRADA of the entry invoice item (V_NOTA_ENTRADA_ICMS) that acquired the good.
ALTER TABLE telva_fis.bem ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(12);
