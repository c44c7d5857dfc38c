/* The cargo a transport document not cancelled or denied carries, one line per freight record:
   sender and recipient with their documents and registrations (digits and letters, no
   '.', '-', '/' or blank) and the cities of their postal codes. The
   key of the freight record, not written, selects its D162 lines. */
SELECT /*PRG# 8819*/ 'D160' reg,
#include registro_d160_partes
       lpad(CAST(cd.codigo_municipio_ibge AS varchar), 7, '0') cod_mun_dest,
       f.id_frete_ctrc
#include fretes_d160
   AND n.situacao <> 'D'
   AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
 ORDER BY f.id_frete_ctrc
