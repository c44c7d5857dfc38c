-- The inconsistency report of a run: one row per distinct row of a section, with how often it
-- occurs (contador), over the sections that follow; relatorio_inconsistencias_fim closes it.
SELECT /*PRG# 8819*/ relatorio, coluna_codigo, coluna_nome, coluna_detalhe, coluna_uf,
       codigo, nome, rg_inscricao, uf, count(*) AS contador
  FROM (
