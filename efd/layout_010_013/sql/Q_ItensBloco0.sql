/* Stages the document items of the period for the units, operation natures and unit conversions
   of block 0 (see telva_fis.efd_prepara_itens_bloco0_010_013); the rows staged. */
SELECT /*PRG# 8819*/ telva_fis.efd_prepara_itens_bloco0_010_013(CAST(:codigo_empresa AS integer),
                                                                CAST(:data_inicial AS timestamp),
                                                                CAST(:data_final AS timestamp)) itens
