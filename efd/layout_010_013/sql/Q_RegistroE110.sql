/* Own ICMS: the totals and balances of the settlement row; its adjustment entries that E111
   lists, by the third and fourth characters of their codes; the adjustments of the documents as
   the file's own adjustment lines carried them (run values kept while block C was written, by
   the effect their code gives); plus a row of zeros, so the line is written also without the
   row. Amounts truncated to the cent. */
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
  SELECT COALESCE(a.valor_saida, 0) tot_debitos,
         CAST(:aj_doc_debitos AS numeric) aj_debitos,
         COALESCE((SELECT sum(it.valor) FROM it WHERE it.tipo_codigo = '00'), 0) tot_aj_debitos,
         COALESCE(a.estorno_credito, 0) estornos_cred,
         COALESCE(a.valor_entrada, 0) tot_creditos,
         CAST(:aj_doc_creditos AS numeric) aj_creditos,
         COALESCE((SELECT sum(it.valor) FROM it WHERE it.tipo_codigo = '02'), 0) tot_aj_creditos,
         COALESCE(a.estorno_debito, 0) estorno_deb,
         COALESCE(a.saldo_credor_periodo_anterior, 0) sld_credor_ant,
         COALESCE(a.saldo_devedor, 0) sld_apurado,
         COALESCE(a.deducao, 0) tot_ded,
         COALESCE(a.imposto_recolher, 0) icms_recolher,
         COALESCE(a.saldo_credor_transportar, 0) sld_credor_transportar,
         COALESCE((SELECT sum(it.valor) FROM it WHERE it.tipo_codigo = '05'), 0)
         + CAST(:aj_doc_deb_esp AS numeric) deb_esp
    FROM a
  UNION ALL
  SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
),
t AS (
  SELECT sum(tot_debitos) tot_debitos, sum(aj_debitos) aj_debitos, sum(tot_aj_debitos) tot_aj_debitos,
         sum(estornos_cred) estornos_cred, sum(tot_creditos) tot_creditos, sum(aj_creditos) aj_creditos,
         sum(tot_aj_creditos) tot_aj_creditos, sum(estorno_deb) estorno_deb,
         sum(sld_credor_ant) sld_credor_ant, sum(sld_apurado) sld_apurado, sum(tot_ded) tot_ded,
         sum(icms_recolher) icms_recolher, sum(sld_credor_transportar) sld_credor_transportar, sum(deb_esp) deb_esp
    FROM linhas
)
SELECT /*PRG# 8819*/ 'E110' reg,
       replace(to_char(trunc(t.tot_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_debitos,
       replace(to_char(trunc(t.aj_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_aj_debitos,
       replace(to_char(trunc(t.tot_aj_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_aj_debitos,
       replace(to_char(trunc(t.estornos_cred, 2), 'FM9999999999999990.00'), '.', ',') vl_estornos_cred,
       replace(to_char(trunc(t.tot_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_creditos,
       replace(to_char(trunc(t.aj_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_aj_creditos,
       replace(to_char(trunc(t.tot_aj_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_aj_creditos,
       replace(to_char(trunc(t.estorno_deb, 2), 'FM9999999999999990.00'), '.', ',') vl_estornos_deb,
       replace(to_char(trunc(t.sld_credor_ant, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_ant,
       replace(to_char(trunc(t.sld_apurado, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_apurado,
       replace(to_char(trunc(t.tot_ded, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_ded,
       replace(to_char(trunc(t.icms_recolher, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_recolher,
       replace(to_char(trunc(t.sld_credor_transportar, 2), 'FM9999999999999990.00'), '.', ',')
         vl_sld_credor_transportar,
       replace(to_char(trunc(t.deb_esp, 2), 'FM9999999999999990.00'), '.', ',') deb_esp
  FROM t
