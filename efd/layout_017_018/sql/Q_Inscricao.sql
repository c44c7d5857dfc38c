/* The inconsistencies the run found, by section: one row per distinct row of a section, with
   how often it occurs (contador). Keys 7, 8, 9, 12 and 16 hold what the checks of this run put
   there. The exit and entry notes are shown by the fiscal document the checks found them in.
   The payment intermediaries are read from the period itself, whatever the file holds: the
   card-paid coupons whose intermediary CNPJ (as register 1601 takes it) is no entity's, and the
   agencies of the bank credits received that register 1601 would list by a CNPJ they lack or
   have wrong. The fiscal-printer sales on a day without a Z reading are found here too: block C
   has no reading to list them under. */
#include relatorio_inconsistencias_inicio
#include inconsistencias_cadastro
        UNION ALL
#include inconsistencias_serie_ecf
        UNION ALL
#include inconsistencias_vendas_sem_reducao_z
        UNION ALL
#include inconsistencias_cupom_incompleto
        UNION ALL
        SELECT DISTINCT 'Notas de Entrada com Diferencial de Alíquota aonde na Categoria não está Parametrizado o Código de Ajuste',
               'Nota Entrada', 'Serie Nota', 'Categoria Entrada', ' ',
               CAST(n.documento AS varchar), n.serie, CAST(n.categoria AS varchar), ' '
          FROM telva_nfe.nota_fiscal n
         WHERE n.tipo_documento = 0
           AND n.sequencial_nota IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 16)
        UNION ALL
        SELECT 'CNPJ do Intermediador sem Cadastro de Entidade', 'Cupom', 'CNPJ', 'Categoria Saída', ' ',
               CAST(c.id_cupom AS varchar), c.cnpj_intermediador,
               COALESCE(CAST(c.sequencial_categoria_pedido AS varchar), ' '), ' '
          FROM telva_pdv.cupom c
          JOIN telva_pdv.cupom_recebimento r
            ON r.id_cupom = c.id_cupom AND r.taxa_cartao IS NOT NULL AND r.id_entidade_operadora IS NOT NULL
         WHERE c.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
           AND c.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
           AND c.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
           AND (c.situacao = 'A' OR (c.situacao = 'D' AND COALESCE(c.tipo_emissao_nfce, 0) <> 1))
           AND NULLIF(telva.so_numero(CAST(c.cnpj_intermediador AS varchar)), '') IS NOT NULL
           AND NOT EXISTS (SELECT 1 FROM telva_ven.entidade en
                            WHERE telva.so_numero(CAST(en.cpf_cnpj AS varchar))
                                  = telva.so_numero(CAST(c.cnpj_intermediador AS varchar)))
        UNION ALL
        SELECT CASE WHEN a.invalido THEN 'Agência do Intermediador com CNPJ inválido '
                    ELSE 'Agência do Intermediador sem Cadastro de CNPJ  ' END,
               'Código', 'Nome', CASE WHEN a.invalido THEN 'CNPJ' ELSE ' ' END, ' ',
               CAST(a.id_agencia AS varchar), a.nome, CASE WHEN a.invalido THEN a.cnpj ELSE ' ' END, ' '
          FROM (SELECT ag.id_agencia, ag.nome, ag.cnpj,
                       NULLIF(trim(ag.cnpj), '') IS NOT NULL AND telva_mat.cnpj(ag.cnpj) = 'N' invalido
                  FROM telva_fin.movimento_bancario m
                  JOIN telva_fis.empresa e ON e.codigo_empresa = m.codigo_empresa AND e.gerar_registro_1601 = 1
                  JOIN telva_fis.empresa_historico_bancario_efd h
                    ON h.codigo_empresa = m.codigo_empresa AND h.id_historico_bancario = m.id_historico_bancario
                  JOIN telva_fin.agencia ag ON ag.id_agencia = m.id_agencia
                 WHERE m.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
                   AND m.origem = 'R'
                   AND m.tipo = 'C'
                   AND m.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
                   AND m.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
                   AND (NULLIF(trim(ag.cnpj), '') IS NULL OR telva_mat.cnpj(ag.cnpj) = 'N')) a
#include relatorio_inconsistencias_fim
