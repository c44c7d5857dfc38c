/* Stages the document items and documents of the period that block 0 lists from (see
   telva_fis.efd002_004_prepara_bloco0); the items staged. */
SELECT /*PRG# 8819*/ telva_fis.efd002_004_prepara_bloco0(CAST(:leiaute AS varchar),
                                                        CAST(:data_inicial AS timestamp),
                                                        CAST(:data_final AS timestamp)) itens
