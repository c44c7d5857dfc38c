/* The own-ICMS settlements of the file's companies within the period (up to the last day of its
   end month) as they were stored, with the adjustment items that E111 lists
   (telva_fis.efd002_004_apuracao_icms); zeros without a settlement. */
WITH e110 AS (
  SELECT * FROM telva_fis.efd002_004_apuracao_icms(:data_inicial, :data_final)
)
#include registro_e110
