/* The Z readings of the printer in the period, by date and COO. */
#include registro_c405_leituras
   AND z.codigo_empresa IN (
#include empresas_do_arquivo_018
   )
   AND z.data >= :data_inicial
   AND z.data < CAST(:data_final AS timestamp) + INTERVAL '1 day'
 ORDER BY z.data, z.numero_coo, z.id_reducao_z
