/* The exempted-ICMS adjustment code of one invoice item (empty as null). */
UPDATE telva_nfe.item_nota SET cod_ajuste_icms_desonerado = NULLIF(CAST(:CODIGO AS varchar), '')
 WHERE id_item_nota = :ID_ITEM_NOTA
