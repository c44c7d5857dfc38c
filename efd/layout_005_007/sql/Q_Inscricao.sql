/* The inconsistencies the run found, by section: one row per distinct row of a section, with how
   often it occurs (contador). Keys 7, 8, 9 and 12 hold what the checks of this run put there;
   the exits whose coupon C114 cannot name are read from the documents.
   These layouts have no rate-differential check: key 16, which their runs do not clear, holds
   another writer's rows and is no section of their report. */
SELECT /*PRG# 8819*/ relatorio, coluna_codigo, coluna_nome, coluna_detalhe, coluna_uf,
       codigo, nome, rg_inscricao, uf, count(*) AS contador
  FROM (
#include inconsistencias_cadastro
        UNION ALL
        SELECT DISTINCT 'Inconsistências NCM', 'Código', 'Nome', ' ', ' ',
               CAST(i.codigo_material AS varchar), i.descricao, ' ', ' '
          FROM telva_nfe.item_nota i
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal
          JOIN telva_mat.categoria_nota_entrada ce ON ce.sequencial_categoria_entrada = n.categoria
         WHERE i.descricao IN (SELECT c.caracter FROM telva.clausula_in c WHERE c.chave = 9)
           AND n.codigo_empresa = :codigo_empresa
           AND n.tipo_documento = 0
           AND GREATEST(n.data_saida_entrada, n.data_emissao) >= :data_inicial
           AND GREATEST(n.data_saida_entrada, n.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND ce.efd_registro0200 = 1
           AND NULLIF(replace(replace(i.ncm, '.', ''), ' ', ''), '') IS NULL
        UNION ALL
        SELECT 'Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF',
               'Número Nota Saída', 'Serie Nota ', ' ', ' ',
               CAST(s.nota_saida AS varchar), n.serie, ' ', ' '
          FROM telva_mat.nota_saida s
          -- the series is the fiscal document's
          LEFT JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = s.id_nota_fiscal
         WHERE s.sequencial_nota_saida IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 12)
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
