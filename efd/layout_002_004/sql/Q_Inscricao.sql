/* The inconsistencies the run found, by section: one row per distinct row of a section, with how
   often it occurs (contador). Keys 7, 8, 9, 12 and 13 hold what the checks of this run put there;
   the section of the ECF sales is layout 004's only. */
#include relatorio_inconsistencias_inicio
        SELECT 'Inconsistências Inscrição Estadual' AS relatorio, 'Código' AS coluna_codigo, 'Nome' AS coluna_nome,
               'Inscrição' AS coluna_detalhe, 'UF' AS coluna_uf,
               CAST(e.codigo_entidade AS varchar) AS codigo, e.nome, e.rg_inscricao, e.uf
          FROM telva_ven.entidade e
         WHERE e.id_entidade IN (SELECT DISTINCT c.numero FROM telva.clausula_in c WHERE c.chave = 7)
        UNION ALL
        SELECT 'Inconsistências NCM', 'Código', 'Nome', '', '',
               CAST(m.codigo_material AS varchar), m.nome, '', ''
          FROM telva_mat.material m
         WHERE m.codigo_material IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 8)
        UNION ALL
        SELECT DISTINCT 'Inconsistências NCM', 'Código', 'Nome', '', '',
               CAST(i.codigo_material AS varchar), i.descricao, '', ''
          FROM telva_nfe.item_nota i
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal
          JOIN telva_mat.categoria_nota_entrada ce ON ce.sequencial_categoria_entrada = n.categoria
         WHERE i.descricao IN (SELECT c.caracter FROM telva.clausula_in c WHERE c.chave = 9)
           AND n.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
           AND n.tipo_documento = 0
           AND GREATEST(n.data_saida_entrada, n.data_emissao) >= :data_inicial
           AND GREATEST(n.data_saida_entrada, n.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND ce.efd_registro0200 = 1
           AND NULLIF(trim(replace(i.ncm, '.', '')), '') IS NULL
        UNION ALL
        SELECT 'Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF',
               'Número Nota Saída', 'Serie Nota ', '', '',
               CAST(n.documento AS varchar), n.serie, '', ''
          FROM telva_nfe.nota_fiscal n
         WHERE CAST(:leiaute AS varchar) = '004'
           AND n.tipo_documento = 1
           AND n.registro_efd = 'C400'
           AND n.sequencial_nota IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 12)
        UNION ALL
#include cupom_sem_numero_002_004
#include relatorio_inconsistencias_fim
