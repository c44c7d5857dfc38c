/* CF-e summarised per SAT equipment and day, for companies of profile B or C (an empty profile is
   B); the documents without values (02 to 05) count in the range of their equipment's day
   (DOC_INI and DOC_FIM take them). */
SELECT /*PRG# 8819*/ 'C860' reg,
       g.cod_mod, g.nr_sat, g.dt_doc, min(g.num) doc_ini, max(g.num) doc_fim, g.data_emissao, g.codigo_empresa
  FROM (SELECT DISTINCT s.id_nota_fiscal, trim(s.modelo) cod_mod,
#include numero_serie_sat
                 nr_sat,
               to_char(s.data_emissao, 'DDMMYYYY') dt_doc,
               substr(CAST(s.documento AS varchar), 1, 9) num, date_trunc('day', s.data_emissao) data_emissao,
               s.codigo_empresa
          FROM telva_fis.v_nota_saida_icms s
#include equipamento_sat_do_cfe
         WHERE s.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
           AND s.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
           AND s.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
           AND s.registro_efd = 'C800'
           AND s.ind_perfil IN ('B', 'C')) g
 GROUP BY g.cod_mod, g.nr_sat, g.dt_doc, g.data_emissao, g.codigo_empresa
 ORDER BY g.data_emissao, g.nr_sat, g.dt_doc, g.cod_mod
