/* The cargo of the transport document not cancelled or denied, one line per distinct freight
   record: sender and recipient with their documents and registrations (without '.', '-', '/'
   and blanks; no registration for a person or an exempt one) and the cities of their postal
   codes. */
SELECT DISTINCT /*PRG# 8819*/ 'D160' reg,
#include registro_d160_partes
       lpad(CAST(cd.codigo_municipio_ibge AS varchar), 7, '0') cod_mun_dest
#include fretes_d160
   AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
 ORDER BY 3, 6
