/* The additional information of an adjustment entry. */
SELECT a.* FROM telva_fis.historico_icms_inf_adicionais a
 WHERE a.id_apuracao_icms_item = :ID_APURACAO_ICMS_ITEM
 ORDER BY a.id_hist_icms_adicionais
