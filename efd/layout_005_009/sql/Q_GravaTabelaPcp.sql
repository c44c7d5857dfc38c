/* The production planning records the settlement's production orders (telva_fis.bloco_k230)
   that the consumption registers of block K reach them through. Part of the run's work. */
CALL pkg_bloco_k.grava_tabela_pcp(CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp),
                                  CAST(:codigo_empresa AS numeric), CAST(:id_apuracao_icms AS numeric))
