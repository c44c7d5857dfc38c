/* The analytic lines of one C860 group: the CF-e of its model, SAT equipment (as the group names
   it), day and company that are not cancelled (02 to 05 carry no values). */
SELECT /*PRG# 8819*/ 'C890' reg,
       lpad(trim(s.cst_icms), 3, '0') cst_icms,
       telva_fis.efd_mascara(trunc(CAST(s.cfop AS numeric)), 'FM0000', 9999.5) cfop,
#include analitico_saidas_aliquota_a_obs
#include equipamento_sat_do_cfe
 WHERE s.registro_efd = 'C800'
   AND s.data_emissao >= CAST(:data_emissao AS timestamp)
   AND s.data_emissao < CAST(:data_emissao AS timestamp) + INTERVAL '1 day'
   AND s.codigo_empresa = :codigo_empresa
   AND trim(s.modelo) = CAST(:cod_mod AS varchar)
   AND
#include numero_serie_sat
       = COALESCE(NULLIF(CAST(:nr_sat AS varchar), ''), ' ')
   AND NULLIF(trim(CAST(:dt_doc AS varchar)), '') IS NOT NULL
   AND s.cod_sit NOT IN ('02', '03', '04', '05')
 GROUP BY s.cst_icms, s.cfop, s.aliquota_icms
 ORDER BY s.cst_icms, s.cfop, s.aliquota_icms
