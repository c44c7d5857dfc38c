/* Stages the complementary texts of the file and their codes (0450, 0460). */
SELECT /*PRG# 8819*/ telva_nfe.efd_prepara_textos(:codigo_empresa, :data_inicial, :data_final, CAST(:leiaute AS varchar)) textos FROM dual
