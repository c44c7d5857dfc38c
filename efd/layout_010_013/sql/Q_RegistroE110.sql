/* Own ICMS as it was stored (apuracao_icms_gravada); its adjustment entries that E111 lists, by
   the third and fourth characters of their codes; the adjustments of the documents as the
   file's own adjustment lines carried them (run values kept while block C was written, by the
   effect their code gives). */
WITH
#include apuracao_icms_gravada
, a AS (
  SELECT api.*
    FROM telva_fis.apuracao_icms api
    JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
   WHERE api.id_apuracao_icms = :id_apuracao_icms AND api.tipo = 'P'
),
l AS (
  SELECT CAST(:leiaute AS varchar) leiaute
),
it AS (
  SELECT COALESCE(i.valor, 0) valor, substr(trim(i.codigo_ajuste), 3, 2) tipo_codigo
    FROM a
    CROSS JOIN l
    JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms
   WHERE (l.leiaute < '013' OR COALESCE(NULLIF(i.origem, ''), 'M') <> 'U' OR a.data_final < DATE '2019-03-01')
     AND COALESCE(NULLIF(i.origem, ''), 'M') <> 'I'
),
e110 AS (
  SELECT g.*,
         CAST(:aj_doc_debitos AS numeric) vl_aj_debitos,
         COALESCE((SELECT sum(it.valor) FROM it WHERE it.tipo_codigo = '00'), 0) vl_tot_aj_debitos,
         CAST(:aj_doc_creditos AS numeric) vl_aj_creditos,
         COALESCE((SELECT sum(it.valor) FROM it WHERE it.tipo_codigo = '02'), 0) vl_tot_aj_creditos,
         COALESCE((SELECT sum(it.valor) FROM it WHERE it.tipo_codigo = '05'), 0)
         + CAST(:aj_doc_deb_esp AS numeric) deb_esp,
         COALESCE((SELECT sum(it.valor) FROM it WHERE it.tipo_codigo = '01'), 0) calc_estornos_cred,
         COALESCE((SELECT sum(it.valor) FROM it WHERE it.tipo_codigo = '03'), 0) calc_estornos_deb,
         COALESCE((SELECT sum(it.valor) FROM it WHERE it.tipo_codigo = '04'), 0)
         + CAST(:aj_doc_deducoes AS numeric) calc_tot_ded
    FROM gravada g
)
#include registro_e110
