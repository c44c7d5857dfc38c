-- The section of the C400 exits whose series no fiscal printer carries (key 12, as the run's check of
-- the printers' series fills it), by the fiscal document, in the report's columns.
        SELECT 'Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF',
               'Número Nota Saída', 'Serie Nota ', ' ', ' ',
               CAST(n.documento AS varchar), n.serie, ' ', ' '
          FROM telva_nfe.nota_fiscal n
         WHERE n.tipo_documento = 1
           AND n.registro_efd = 'C400'
           AND n.sequencial_nota IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 12)
