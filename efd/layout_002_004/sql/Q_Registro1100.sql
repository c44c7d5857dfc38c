/* The export invoices of the finished orders of the file's companies of the period (the
   bill-of-lading date, or the endorsement date when the company's settlement asks for it;
   telva_fis.efd002_004_exportacoes_1100). 1105 reads ID_INVOICE. */
#include registro_1100_exportacoes
 WHERE i.id_invoice IN (SELECT x.id_invoice
                          FROM telva_fis.efd002_004_exportacoes_1100(:data_inicial, :data_final) x
                          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = x.id_nota_fiscal
                         WHERE n.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1))
 ORDER BY i.id_invoice
