/* The presumed-credit codes and history of one invoice item, as typed (empty texts as null). */
UPDATE telva_nfe.item_nota
   SET cod_ajuste_credito_presumido = NULLIF(CAST(:COD_AJUSTE_DOC AS varchar), ''),
       id_historico_cred_presumido = CAST(NULLIF(CAST(:HISTORICO AS varchar), '0') AS numeric),
       cod_ajuste_presumido_apuracao = NULLIF(CAST(:COD_AJUSTE_APURACAO AS varchar), '')
 WHERE id_item_nota = :ID_ITEM_NOTA
