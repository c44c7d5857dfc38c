-- The sections of the inconsistency report on the registers: the participants whose state
-- registration the run found wrong (key 7), the materials without NCM (key 8) and the items
-- without material whose NCM is missing (key 9), in the report's columns (relatorio, the column
-- titles, codigo, nome, rg_inscricao, uf).
        SELECT 'Inconsistências Inscrição Estadual' AS relatorio, 'Código' AS coluna_codigo, 'Nome' AS coluna_nome,
               'Inscrição' AS coluna_detalhe, 'UF' AS coluna_uf,
               CAST(e.codigo_entidade AS varchar) AS codigo, e.nome, e.rg_inscricao, e.uf
          FROM telva_ven.entidade e
         WHERE e.id_entidade IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 7)
        UNION ALL
        SELECT 'Inconsistências NCM', 'Código', 'Nome', ' ', ' ',
               CAST(m.codigo_material AS varchar), m.nome, ' ', ' '
          FROM telva_mat.material m
         WHERE m.codigo_material IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 8)
        UNION ALL
#include inconsistencias_ncm_itens
