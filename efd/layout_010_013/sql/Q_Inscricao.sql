/* The inconsistencies the run found, by section: one row per distinct row of a section, with how
   often it occurs (contador). Keys 7, 8, 9, 12 and 16 hold what the checks of this run put there;
   layout 010 has no rate-differential check, so key 16 is no section of its report. The
   fiscal-printer sales on a day without a Z reading are found here: block C has no reading to
   list them under. */
#include relatorio_inconsistencias_inicio
#include inconsistencias_cadastro
        UNION ALL
#include inconsistencias_serie_ecf_saidas
        UNION ALL
#include inconsistencias_vendas_sem_reducao_z
        UNION ALL
#include inconsistencias_cupom_incompleto
        UNION ALL
        SELECT 'Notas de Entrada com Diferencial de Alíquota aonde na Categoria não está Parametrizado o Código de Ajuste',
               'Nota Entrada', 'Serie Nota', 'Categoria Entrada', ' ',
               CAST(ne.nota_entrada AS varchar), ne.serie, CAST(ne.sequencial_categoria_entrada AS varchar), ' '
          FROM telva_mat.nota_entrada ne
         WHERE CAST(:leiaute AS varchar) <> '010'
           AND ne.sequencial_nota_entrada IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 16)
#include relatorio_inconsistencias_fim
