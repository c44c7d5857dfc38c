/* The Z readings of the printer in the period, of the file's companies, by date and COO, with or
   without sales that day. Layouts 005 to 007 and 010 to 016 read it. */
SELECT /*PRG# 8819*/ 'C405' reg,
       to_char(z.data, 'DDMMYYYY') dt_doc,
       substr(z.contador_reinicio, 1, 3) cro,
       substr(z.contador_reducao_z, 1, 6) crz,
       substr(CAST(z.numero_coo AS varchar), 1, 6) num_coo_fin,
       replace(telva_fis.efd_mascara(trunc(z.valor_grande_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') gt_fin,
       replace(telva_fis.efd_mascara(trunc(z.valor_venda_bruta, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_brt,
       z.id_reducao_z
  FROM telva_fis.reducao_z z
 WHERE z.sequencial_pdv = :sequencial_pdv
   AND z.codigo_empresa IN (
#include empresas_do_arquivo
                           )
   AND z.data >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND z.data < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
 ORDER BY z.data, z.numero_coo, z.id_reducao_z
