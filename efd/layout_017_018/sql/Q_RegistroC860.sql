/* CF-e summarised per SAT equipment and day, for companies of profile B or C; a cancelled CF-e
   and the like count in the range of their equipment's day (DOC_INI and DOC_FIM take them). */
SELECT /*PRG# 8819*/ 'C860' reg,
       g.cod_mod, g.nr_sat, g.dt_doc, min(g.num) doc_ini, max(g.num) doc_fim, g.data_emissao, g.codigo_empresa
  FROM (SELECT DISTINCT s.id_nota_fiscal, trim(s.modelo) cod_mod,
#include numero_serie_sat
                 nr_sat,
               to_char(s.data_emissao, 'DDMMYYYY') dt_doc,
               substr(CAST(s.documento AS varchar), 1, 9) num, date_trunc('day', s.data_emissao) data_emissao,
               s.codigo_empresa
#include cfe_do_periodo
           AND COALESCE(NULLIF(emp.perfil_efd, ''), 'B') IN ('B', 'C')) g
 GROUP BY g.cod_mod, g.nr_sat, g.dt_doc, g.data_emissao, g.codigo_empresa
 ORDER BY g.data_emissao, g.nr_sat, g.dt_doc, g.cod_mod
