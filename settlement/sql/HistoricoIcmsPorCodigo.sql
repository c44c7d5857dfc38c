SELECT id_historico_icms, descricao, codigo_subitem, descricao_fundamentacao_legal, tipo, estorno
  FROM telva_fis.historico_icms WHERE id_historico_icms = :ID_HISTORICO_ICMS
