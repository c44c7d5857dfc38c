-- C405 of the Z readings z of the printer (:sequencial_pdv), with the key that C410 to C490 read;
-- the query says which companies and days.
SELECT /*PRG# 8819*/ 'C405' reg,
       to_char(z.data, 'DDMMYYYY') dt_doc,
       substr(z.contador_reinicio, 1, 3) cro,
       substr(z.contador_reducao_z, 1, 6) crz,
       substr(CAST(z.numero_coo AS varchar), 1, 6) num_coo_fin,
       replace(telva_fis.efd_mascara(trunc(COALESCE(z.valor_grande_total, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') gt_fin,
       replace(telva_fis.efd_mascara(trunc(COALESCE(z.valor_venda_bruta, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_brt,
       z.id_reducao_z
  FROM telva_fis.reducao_z z
 WHERE z.sequencial_pdv = :sequencial_pdv
