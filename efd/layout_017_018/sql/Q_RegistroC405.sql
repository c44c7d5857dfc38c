/* The Z readings of the printer in the period, by date and COO. */
#include registro_c405_leituras
   AND z.codigo_empresa IN (SELECT e.codigo_empresa
                              FROM telva_fis.empresa e
                              JOIN telva_fis.empresa x ON trim(x.cgc) = trim(e.cgc)
                                                      AND trim(x.inscricao_estadual) = trim(e.inscricao_estadual)
                             WHERE x.codigo_empresa = :codigo_empresa)
   AND z.data >= :data_inicial
   AND z.data < CAST(:data_final AS timestamp) + INTERVAL '1 day'
 ORDER BY z.data, z.numero_coo, z.id_reducao_z
