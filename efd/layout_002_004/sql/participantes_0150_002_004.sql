-- The participants of the period, each once (the first found): the entities of the invoices
-- the file writes in C100, C500, D100 and D500 as staged, then the suppliers of the file's
-- companies' CIAP goods with movement in the period.
WITH candidatos AS (
  SELECT 1 fonte, d.id_entidade, d.origem
    FROM telva_nfe.temp_efd002_004_notas_bloco0 d
   WHERE d.escrito AND d.id_entidade IS NOT NULL
  UNION ALL
  SELECT 2, b.id_entidade_fornecedor, CAST(NULL AS varchar)
    FROM telva_fis.efd002_004_bens_ciap(:data_inicial, :data_final) b
   WHERE b.id_entidade_fornecedor IS NOT NULL
),
#include primeiro_participante
