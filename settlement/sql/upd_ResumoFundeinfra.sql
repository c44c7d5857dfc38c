/* The Fundeinfra row is a sum over the settlements Fundeinfra items: a typed due date goes
   to all of them. */
UPDATE telva_fis.apuracao_icms_item SET data_vencimento = :data_vencimento
 WHERE id_apuracao_icms = :id_apuracao_icms AND origem = 'I' AND id_apuracao_icms_item_parcial IS NULL
