/* Another ICMS entry of a partial settlement with the same history code. */
SELECT count(*) FROM telva_fis.apuracao_icms_item i
 WHERE i.id_apuracao_icms = :ID_APURACAO
   AND i.id_apuracao_icms_item <> :ID_APURACAO_ICMS_ITEM
   AND i.id_historico_icms = :ID_HISTORICO
   AND EXISTS (SELECT 1 FROM telva_fis.relacionamento_apuracao_icms r
                WHERE r.id_apuracao_icms_parcial = :ID_APURACAO)
