/* The stored presumed-credit values of one invoice item. */
SELECT cod_ajuste_credito_presumido, cod_ajuste_presumido_apuracao, cod_ajuste_icms_desonerado,
       id_historico_cred_presumido, aliquota_credito_presumido, valor_credito_presumido, base_credito_presumido
  FROM telva_nfe.item_nota WHERE id_item_nota = :p_id_nota
