/* The inconsistencies the run found, by section: one row per distinct row of a section, with how
   often it occurs (contador). Keys 7, 8, 9 and 12 hold what the checks of this run put there;
   the exits whose coupon C114 cannot name are read from the documents. */
SELECT /*PRG# 8819*/ relatorio, coluna_codigo, coluna_nome, coluna_detalhe, coluna_uf,
       codigo, nome, rg_inscricao, uf, count(*) AS contador
  FROM (
#include inconsistencias_cadastro
        UNION ALL
#include inconsistencias_serie_ecf
        UNION ALL
        -- exits whose fiscal coupon gives no number or date, so that C114 leaves it out
        SELECT 'Notas de Saída com Cupom Fiscal Referenciado sem Número ou Data',
               'Número Nota Saída', 'Serie Nota ', ' ', ' ', c.documento, c.serie, ' ', ' '
          FROM telva_fis.efd_saidas_cupom_incompleto(:codigo_empresa, :data_inicial, :data_final) c
        UNION ALL
        SELECT * FROM telva_fis.efd_secao_campos_0150()
        UNION ALL
#include diferencas_apuracao
       ) s
 GROUP BY relatorio, coluna_codigo, coluna_nome, coluna_detalhe, coluna_uf, codigo, nome, rg_inscricao, uf
 ORDER BY coluna_codigo, relatorio, codigo, nome
