/* The FCP state rows (ORIGEM F) of the settlement, their figures and payment data. */
WITH origem AS (SELECT CAST('F' AS varchar) AS origem),
#include resumo_difal_fcp
       0 AS valor_entrada_difal, 0 AS valor_saida_difal
  FROM somas ORDER BY uf
