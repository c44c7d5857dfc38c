-- The rows of joint production of the file's lines not processed by others ('PRD' batches,
-- hand-booked ledger rows, carcasses), each with its grouping, start and end: the query's CTE
-- producao from its grouping column to its end.
#include producao_bloco_k_014
   WHERE ((x.fonte = 'LOTE' AND x.especie_movimento = 'PRD' AND x.operacao <> 'C')
          OR (x.fonte <> 'LOTE' AND x.operacao = 'P'))
     AND x.producao_conjunta = 1
     AND x.tipo_processo <> 'B'
