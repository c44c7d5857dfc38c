/* The export invoices of the company's finished orders of the period (the bill-of-lading date, or
   the endorsement date when the settlement asks for it; telva_fis.efd_exportacoes_1100). Layout
   008 lists only invoices whose destination country is registered and that have an exit issued
   in the period. 1105 reads ID_INVOICE. */
#include registro_1100_exportacoes
 WHERE i.id_invoice IN (SELECT x.id_invoice
                          FROM telva_fis.efd_exportacoes_1100(:codigo_empresa, :data_inicial, :data_final,
                                                              :id_apuracao_icms) x
                          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = x.id_nota_fiscal
                         WHERE n.codigo_empresa = :codigo_empresa
                           AND (CAST(:leiaute AS varchar) <> '008'
                                OR (n.data_emissao >= :data_inicial
                                    AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day')))
   AND (CAST(:leiaute AS varchar) <> '008' OR p.id_pais IS NOT NULL)
 ORDER BY i.id_invoice
