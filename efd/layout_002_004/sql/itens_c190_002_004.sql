-- The items that C190 groups: those of the invoices of the file's companies routed to C100, not
-- of model 02, entries dated by the later of entry and issue, exits by issue; situations 02 to
-- 05 have no analytical record.
          FROM telva_nfe.v_item_nota_fiscal i
         WHERE i.id_nota_fiscal IN (SELECT n.id_nota_fiscal
                                     FROM telva_nfe.nota_fiscal n
#include notas_c100_002_004_periodo
                                   )
           AND i.cod_sit NOT IN ('02', '03', '04', '05')
