/* The inconsistencies the run found, by section: one row per distinct row of a section, with how
   often it occurs (contador). Keys 7, 8, 9, 12 and 16 hold what this run put there; the section
   of card sales through an intermediary without an entity is computed here, from layout 016 on,
   and so are the fiscal-printer sales on a day without a Z reading: block C has no reading to
   list them under. */
SELECT /*PRG# 8819*/ relatorio, coluna_codigo, coluna_nome, coluna_detalhe, coluna_uf,
       codigo, nome, rg_inscricao, uf, count(codigo) AS contador
  FROM (
#include inconsistencias_cadastro
        UNION ALL
        SELECT 'Inconsistências NCM', 'Código', 'Nome', ' ', ' ',
               CAST(i.codigo_material AS varchar), i.descricao, ' ', ' '
          FROM telva_nfe.item_nota i
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal
          JOIN telva_mat.categoria_nota_entrada ce ON ce.sequencial_categoria_entrada = n.categoria
         WHERE i.descricao IN (SELECT c.caracter FROM telva.clausula_in c WHERE c.chave = 9)
           AND n.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
           AND n.tipo_documento = 0
           AND greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
               >= date_trunc('day', CAST(:data_inicial AS timestamp))
           AND greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
               < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
           AND ce.efd_registro0200 = 1
           AND NULLIF(replace(replace(i.ncm, ' ', ''), '.', ''), '') IS NULL
        UNION ALL
        SELECT 'Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF',
               'Número Nota Saída', 'Serie Nota ', ' ', ' ',
               CAST(n.documento AS varchar), n.serie, ' ', ' '
          FROM telva_nfe.nota_fiscal n
         WHERE n.tipo_documento = 1
           AND n.sequencial_nota IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 12)
        UNION ALL
        SELECT * FROM telva_fis.efd_secao_vendas_sem_reducao_z(CAST(:codigo_empresa AS numeric), CAST(:leiaute AS varchar),
                                                               CAST(:data_inicial AS timestamp),
                                                               CAST(:data_final AS timestamp))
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
        UNION ALL
        SELECT * FROM telva_fis.efd_secao_campos_0150()
        UNION ALL
#include diferencas_apuracao
       ) s
 GROUP BY relatorio, coluna_codigo, coluna_nome, coluna_detalhe, coluna_uf, codigo, nome, rg_inscricao, uf
 ORDER BY coluna_codigo, relatorio, codigo, nome
