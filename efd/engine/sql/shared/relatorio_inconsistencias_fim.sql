-- The sections every layout's report ends with (the participants' fields that 0150 cannot take,
-- the settlement's stored values the documents contradict), then the count of each distinct row
-- of relatorio_inconsistencias_inicio.
        UNION ALL
        SELECT * FROM telva_fis.efd_secao_campos_0150()
        UNION ALL
#include diferencas_apuracao
       ) s
 GROUP BY relatorio, coluna_codigo, coluna_nome, coluna_detalhe, coluna_uf, codigo, nome, rg_inscricao, uf
 ORDER BY coluna_codigo, relatorio, codigo, nome
