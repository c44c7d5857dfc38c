/* The inconsistencies the run found, by section: one row per distinct row of a section, with how
   often it occurs (contador). Keys 7, 8, 9, 12 and 16 hold what this run put there; the section
   of card sales through an intermediary without an entity is computed here, from layout 016 on,
   and so are the fiscal-printer sales on a day without a Z reading: block C has no reading to
   list them under. */
#include relatorio_inconsistencias_inicio
#include inconsistencias_cadastro
        UNION ALL
#include inconsistencias_serie_ecf
        UNION ALL
#include inconsistencias_vendas_sem_reducao_z
        UNION ALL
#include inconsistencias_cupom_incompleto
        UNION ALL
        SELECT 'Notas de Entrada com Diferencial de Alíquota aonde na Categoria não está Parametrizado o Código de Ajuste',
               'Nota Entrada', 'Serie Nota', 'Categoria Entrada', ' ',
               CAST(n.documento AS varchar), n.serie, CAST(n.categoria AS varchar), ' '
          FROM telva_nfe.nota_fiscal n
         WHERE n.tipo_documento = 0
           AND n.sequencial_nota IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 16)
        UNION ALL
        SELECT 'CNPJ do Intermediador sem Cadastro de Entidade', 'Cupom', 'CNPJ', 'Categoria Saída', ' ',
               CAST(cu.id_cupom AS varchar), cu.cnpj_intermediador, ' ', ' '
          FROM telva_pdv.cupom cu
         WHERE CAST(:leiaute AS varchar) >= '016'
           AND cu.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
           AND cu.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
           AND cu.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
           AND (cu.situacao = 'A' OR (cu.situacao = 'D' AND COALESCE(cu.tipo_emissao_nfce, 0) <> 1))
           AND EXISTS (SELECT 1 FROM telva_pdv.cupom_recebimento r
                        WHERE r.id_cupom = cu.id_cupom AND r.taxa_cartao IS NOT NULL
                          AND r.id_entidade_operadora IS NOT NULL)
           AND NULLIF(telva.so_numero(CAST(cu.cnpj_intermediador AS varchar)), '') IS NOT NULL
           AND NOT EXISTS (SELECT 1 FROM telva_ven.entidade e
                            WHERE telva.so_numero(CAST(e.cpf_cnpj AS varchar))
                                  = telva.so_numero(CAST(cu.cnpj_intermediador AS varchar)))
#include relatorio_inconsistencias_fim
