/* The inconsistencies the run found, by section: one row per distinct row of a section, with how
   often it occurs (contador). Keys 7, 8, 9, 12 and 16 hold what the checks of this run put there;
   layout 010 has no rate-differential check, so key 16 is no section of its report. The
   fiscal-printer sales on a day without a Z reading are found here: block C has no reading to
   list them under. */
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
        SELECT * FROM telva_fis.efd_secao_vendas_sem_reducao_z(CAST(:codigo_empresa AS numeric), CAST(:leiaute AS varchar),
                                                               CAST(:data_inicial AS timestamp),
                                                               CAST(:data_final AS timestamp))
        UNION ALL
        SELECT 'Notas de Entrada com Diferencial de Alíquota aonde na Categoria não está Parametrizado o Código de Ajuste',
               'Nota Entrada', 'Serie Nota', 'Categoria Entrada', ' ',
               CAST(ne.nota_entrada AS varchar), ne.serie, CAST(ne.sequencial_categoria_entrada AS varchar), ' '
          FROM telva_mat.nota_entrada ne
         WHERE CAST(:leiaute AS varchar) <> '010'
           AND ne.sequencial_nota_entrada IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 16)
        UNION ALL
        SELECT * FROM telva_fis.efd_secao_campos_0150()
        UNION ALL
#include diferencas_apuracao
       ) s
 GROUP BY relatorio, coluna_codigo, coluna_nome, coluna_detalhe, coluna_uf, codigo, nome, rg_inscricao, uf
 ORDER BY coluna_codigo, relatorio, codigo, nome
