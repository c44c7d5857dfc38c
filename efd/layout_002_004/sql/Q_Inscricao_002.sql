/* Layout 002 checks no registration, NCM or ECF series: its report has the section of the
   settlement fields whose stored values the documents contradict and that of the invoices whose
   referred coupon lacks its number or date. */
SELECT /*PRG# 8424*/ relatorio, coluna_codigo, coluna_nome, coluna_detalhe, coluna_uf,
       codigo, nome, rg_inscricao, uf, count(*) AS contador
  FROM (
#include diferencas_apuracao
        UNION ALL
#include cupom_sem_numero_002_004
       ) s
 WHERE CAST(:data_inicial AS timestamp) <= CAST(:data_final AS timestamp)
 GROUP BY relatorio, coluna_codigo, coluna_nome, coluna_detalhe, coluna_uf, codigo, nome, rg_inscricao, uf
 ORDER BY coluna_codigo, relatorio, codigo, nome
