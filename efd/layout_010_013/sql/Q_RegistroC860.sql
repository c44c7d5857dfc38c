/* The CF-e of the period per SAT equipment and day, for a company of profile B or C (no profile
   is B, as 0000 writes it); the cancelled ones (02 to 05) count in the range of their
   equipment's day (DOC_INI and DOC_FIM take them). The day and company follow, to bind C890
   with the equipment. */
SELECT /*PRG# 8819*/ 'C860' reg, g.cod_mod, g.nr_sat, g.dt_doc, min(g.num) doc_ini, max(g.num) doc_fim,
       g.data_emissao, g.codigo_empresa
  FROM (SELECT DISTINCT s.id_nota_fiscal, trim(s.modelo) cod_mod,
#include numero_serie_sat
                 nr_sat,
               to_char(s.data_emissao, 'DDMMYYYY') dt_doc,
               substr(CAST(s.documento AS varchar), 1, 9) num, date_trunc('day', s.data_emissao) data_emissao, s.codigo_empresa
          FROM telva_fis.v_nota_saida_icms s
          JOIN telva_fis.empresa emp ON emp.codigo_empresa = s.codigo_empresa
#include equipamento_sat_do_cfe
         WHERE s.codigo_empresa = :codigo_empresa
           AND s.data_emissao >= CAST(:data_inicial AS timestamp)
           AND s.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND s.registro_efd = 'C800'
           AND COALESCE(NULLIF(emp.perfil_efd, ''), 'B') IN ('B', 'C')) g
 GROUP BY g.cod_mod, g.nr_sat, g.dt_doc, g.data_emissao, g.codigo_empresa
 ORDER BY g.data_emissao, g.nr_sat, g.dt_doc, g.cod_mod
