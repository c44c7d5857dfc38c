/* The inconsistent documents of the period, by the databases own judgement: all of them,
   those outside the contingency forms, and those of the contingency forms. The periods
   last day counts whole: a document dated in its afternoon belongs to it. */
SELECT count(*) AS total,
       count(*) FILTER (WHERE forma_emissao NOT IN ('Contigencia', 'SCAN', 'DPEC', 'FS-DA')) AS sem_contingencia,
       count(*) FILTER (WHERE forma_emissao IN ('Contigencia', 'SCAN', 'DPEC', 'FS-DA')) AS contingencia
  FROM pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(
         CAST(:P_CODIGO_EMPRESA AS numeric),
         date_trunc('day', CAST(:P_DATA_INICIAL AS timestamp)),
         date_trunc('day', CAST(:P_DATA_FINAL AS timestamp)) + INTERVAL '1 day' - INTERVAL '1 microsecond',
         CAST(:P_CONSOLIDAR_EMPRESA_CNPJ AS numeric))
 WHERE apuracao = 'ICMS/IPI'
