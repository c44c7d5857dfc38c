/* Stages the document items of the period for the units, items, conversions and operation
   natures of block 0 (see telva_fis.efd014_prepara_itens_bloco0); the rows staged. */
SELECT /*PRG# 8819*/ telva_fis.efd014_prepara_itens_bloco0(CAST(:codigo_empresa AS numeric),
                                                          CAST(:data_inicial AS timestamp),
                                                          CAST(:data_final AS timestamp),
                                                          CAST(:leiaute AS varchar),
                                                          CAST(:id_apuracao_icms AS numeric)) itens
