-- The section of the items without material (key 9) of the entry invoices of the file's companies
-- in the period whose NCM is missing, in the report's columns. What counts as missing is the form
-- of each layout's rule: an empty NCM in 008, 009, 017 and 018 (whose runs fill key 9 by the same
-- test), one empty once its dots and blanks are taken out in 005 to 007 and 010 to 016.
        SELECT DISTINCT 'Inconsistências NCM', 'Código', 'Nome', ' ', ' ',
               CAST(i.codigo_material AS varchar), i.descricao, ' ', ' '
          FROM telva_nfe.item_nota i
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal
          JOIN telva_mat.categoria_nota_entrada ce ON ce.sequencial_categoria_entrada = n.categoria
         WHERE i.descricao IN (SELECT c.caracter FROM telva.clausula_in c WHERE c.chave = 9)
           AND n.codigo_empresa IN (
#include empresas_do_arquivo
                                   )
           AND n.tipo_documento = 0
           AND GREATEST(n.data_saida_entrada, n.data_emissao) >= :data_inicial
           AND GREATEST(n.data_saida_entrada, n.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND ce.efd_registro0200 = 1
           AND NULLIF(CASE WHEN CAST(:leiaute AS varchar) IN ('008', '009', '017', '018') THEN trim(i.ncm)
                           ELSE replace(replace(i.ncm, '.', ''), ' ', '') END, '') IS NULL
