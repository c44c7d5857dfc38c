/* The DIFAL state rows (ORIGEM D) of the settlement, their figures and payment data. */
WITH origem AS (SELECT CAST('D' AS varchar) AS origem),
#include resumo_difal_fcp
       0 AS valor_saida_fcp, 0 AS valor_entrada_fcp
  FROM somas ORDER BY uf
