/* The analytical record of the invoice: its items of situations other than 02 to 05 by CST, CFOP
   and rate. The keys of the group, not written, select its C191 line. One query for the whole
   period, read beside the rest of the run as the items are: the invoices of Q_NotasC100, in its
   order (document number, key), each row with both keys, by which the run gives each C100 line
   its records. */
#include registro_c190_campos
       g.documento
  FROM (SELECT i.documento, i.id_nota_fiscal,
#include registro_c190_somas
          FROM telva_nfe.v_item_nota_fiscal i
         WHERE i.id_nota_fiscal IN (
                SELECT n.id_nota_fiscal
                  FROM telva_nfe.nota_fiscal n
#include notas_c100_do_periodo
                 )
           AND i.cod_sit NOT IN ('02', '03', '04', '05')
         GROUP BY i.documento, i.id_nota_fiscal, lpad(COALESCE(trim(i.cst_icms), ''), 3, '0'), substr(i.cfop, 1, 4),
                  COALESCE(i.aliquota_icms, 0)) g
 ORDER BY g.documento, g.id_nota_fiscal, g.cst, g.cfop, g.aliquota
