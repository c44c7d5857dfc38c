/* Stages the document items and documents of the period that block 0 lists from (see
   telva_fis.efd009_prepara_bloco0); the items staged. */
SELECT /*PRG# 8819*/ telva_fis.efd009_prepara_bloco0(CAST(:codigo_empresa AS numeric),
                                                    CAST(:data_inicial AS timestamp),
                                                    CAST(:data_final AS timestamp)) itens
