/* Own ICMS: the totals and balances of the settlement row; its adjustment entries that E111
   lists, by the third and fourth characters of their codes; the adjustments of the documents as
   the file's own adjustment lines carried them (run values kept while block C was written, by
   the effect their code gives); plus a row of zeros, so the line is written also without the
   row. */
WITH a AS (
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
linhas AS (
  SELECT COALESCE(a.valor_saida, 0) vl_tot_debitos,
         CAST(:aj_doc_debitos AS numeric) vl_aj_debitos,
         COALESCE((SELECT sum(it.valor) FROM it WHERE it.tipo_codigo = '00'), 0) vl_tot_aj_debitos,
         COALESCE(a.estorno_credito, 0) vl_estornos_cred,
         COALESCE(a.valor_entrada, 0) vl_tot_creditos,
         CAST(:aj_doc_creditos AS numeric) vl_aj_creditos,
         COALESCE((SELECT sum(it.valor) FROM it WHERE it.tipo_codigo = '02'), 0) vl_tot_aj_creditos,
         COALESCE(a.estorno_debito, 0) vl_estornos_deb,
         COALESCE(a.saldo_credor_periodo_anterior, 0) vl_sld_credor_ant,
         COALESCE(a.saldo_devedor, 0) vl_sld_apurado,
         COALESCE(a.deducao, 0) vl_tot_ded,
         COALESCE(a.imposto_recolher, 0) vl_icms_recolher,
         COALESCE(a.saldo_credor_transportar, 0) vl_sld_credor_transportar,
         COALESCE((SELECT sum(it.valor) FROM it WHERE it.tipo_codigo = '05'), 0)
         + CAST(:aj_doc_deb_esp AS numeric) deb_esp,
         COALESCE((SELECT sum(it.valor) FROM it WHERE it.tipo_codigo = '01'), 0) calc_estornos_cred,
         COALESCE((SELECT sum(it.valor) FROM it WHERE it.tipo_codigo = '03'), 0) calc_estornos_deb,
         COALESCE((SELECT sum(it.valor) FROM it WHERE it.tipo_codigo = '04'), 0)
         + CAST(:aj_doc_deducoes AS numeric) calc_tot_ded
    FROM a
  UNION ALL
  SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
),
e110 AS (
  SELECT sum(vl_tot_debitos) vl_tot_debitos, sum(vl_aj_debitos) vl_aj_debitos, sum(vl_tot_aj_debitos) vl_tot_aj_debitos,
         sum(vl_estornos_cred) vl_estornos_cred, sum(vl_tot_creditos) vl_tot_creditos, sum(vl_aj_creditos) vl_aj_creditos,
         sum(vl_tot_aj_creditos) vl_tot_aj_creditos, sum(vl_estornos_deb) vl_estornos_deb,
         sum(vl_sld_credor_ant) vl_sld_credor_ant, sum(vl_sld_apurado) vl_sld_apurado, sum(vl_tot_ded) vl_tot_ded,
         sum(vl_icms_recolher) vl_icms_recolher, sum(vl_sld_credor_transportar) vl_sld_credor_transportar,
         sum(deb_esp) deb_esp, sum(calc_estornos_cred) calc_estornos_cred, sum(calc_estornos_deb) calc_estornos_deb,
         sum(calc_tot_ded) calc_tot_ded
    FROM linhas
)
#include registro_e110
