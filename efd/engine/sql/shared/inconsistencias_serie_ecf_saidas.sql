-- The section of the C400 exits whose series no fiscal printer carries, as layouts 005 to 013 find
-- them: key 12 holds the exit records (their check of the printers' series fills it), the series is
-- the fiscal document's; in the report's columns.
        SELECT 'Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF',
               'Número Nota Saída', 'Serie Nota ', ' ', ' ',
               CAST(s.nota_saida AS varchar), n.serie, ' ', ' '
          FROM telva_mat.nota_saida s
          -- the series is the fiscal document's
          LEFT JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = s.id_nota_fiscal
         WHERE s.sequencial_nota_saida IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 12)
