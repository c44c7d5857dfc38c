-- C490 from ALIQ_ICMS to COD_OBS, summed over the exit items s of the Z reading's sales routed to
-- C400, situations 02 to 05 left out; the query names the sales.
#include analitico_saidas_aliquota_a_obs
 WHERE s.registro_efd = 'C400'
   AND s.cod_sit NOT IN ('02', '03', '04', '05')
