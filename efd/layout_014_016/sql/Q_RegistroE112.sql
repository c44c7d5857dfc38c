/* The additional information (collection documents, processes) of the E111 item: items
   entered or computed (an item without origin is left out), not Fundersul, of a GIA history. */
SELECT /*PRG# 8819*/ 'E112' reg,
       COALESCE(NULLIF(trim(ad.documento_arrecadacao), ''), ' ') num_da,
       COALESCE(NULLIF(trim(ad.numero_processo), ''), ' ') num_proc,
       CAST(ad.origem_processo AS varchar) ind_proc,
       COALESCE(NULLIF(trim(ad.descricao), ''), ' ') proc,
       COALESCE(NULLIF(trim(ad.descricao_complementar), ''), ' ') txt_compl
  FROM telva_fis.historico_icms_inf_adicionais ad
  JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms_item = ad.id_apuracao_icms_item
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE ad.id_apuracao_icms_item = :id_apuracao_icms_item
   AND NULLIF(i.origem, '') IS NOT NULL AND i.origem <> 'U' AND h.efd_gia = 1
 ORDER BY ad.id_hist_icms_adicionais
