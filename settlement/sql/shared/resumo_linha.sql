/* The settlement's summary row after its CTEs documentos, ajustes_icms (with EXTRA_APURACAO),
   ajustes_ipi and anterior: the figures of resumo_base with the balances of resumo_saldos, no
   returns, and the extra-settlement debits. */
base AS (
#include resumo_base
)
SELECT b.*,
#include resumo_saldos
       , 0 AS devolucao_icms,
       0 AS devolucao_ipi,
       ai.extra_apuracao AS debitos_extra_apuracao
  FROM base b, ajustes_icms ai
