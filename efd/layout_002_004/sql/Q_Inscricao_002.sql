/* Layout 002 checks no registration, NCM or ECF series: it offers no inconsistency report. */
SELECT /*PRG# 8424*/ NULL relatorio, NULL coluna_codigo, NULL coluna_nome, NULL coluna_detalhe, NULL coluna_uf,
       NULL codigo, NULL nome, NULL rg_inscricao, NULL uf, 0 contador
 WHERE CAST(:data_inicial AS timestamp) IS NULL AND CAST(:data_final AS timestamp) IS NULL AND false
