/* The own-ICMS settlement: the totals of the settlement row (a principal one), the sums of its
   adjustment items of the histories shown in the GIA by kind and, from layout 016 on, by the
   third and fourth characters of their codes, and the rate differential of the company's entry
   invoices where its C197/D197 options route it here. A row of zeros when the settlement has no
   such row. Amounts truncated to the cent. */
WITH a AS (
  SELECT api.*,
         COALESCE(e.gerar_registro_c197, 0) c197, COALESCE(CAST(e.cons_dif_aliquota_c197 AS varchar), 'I') cons_c197,
         COALESCE(e.gerar_registro_d197, 0) d197, COALESCE(CAST(e.cons_dif_aliquota_d197 AS varchar), 'I') cons_d197
    FROM telva_fis.apuracao_icms api
    JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
   WHERE api.id_apuracao_icms = :id_apuracao_icms AND api.tipo = 'P'
),
it AS (
  SELECT i.valor, COALESCE(NULLIF(i.origem, ''), 'M') origem, h.tipo, h.estorno,
         substr(trim(i.codigo_ajuste), 3, 1) p3, substr(trim(i.codigo_ajuste), 4, 1) p4
    FROM a
    JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms
    JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
   WHERE h.efd_gia = 1 AND h.estorno = 0
),
-- Before 016 the code is the entry category's only, and DEB_ESP takes every register.
dif AS (
  SELECT n.registro_efd,
         CASE WHEN CAST(:leiaute AS varchar) >= '016'
              THEN trim(COALESCE(NULLIF(trim(n.cod_ajuste_difal), ''), c.codigo_ajuste_dif_aliquota))
              ELSE trim(c.codigo_ajuste_dif_aliquota) END codigo,
         trunc(COALESCE(n.valor_icms_diferencial, 0), 2) valor
    FROM a
    JOIN telva_fis.v_nota_entrada_icms n ON n.codigo_empresa = a.codigo_empresa
    LEFT JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.categoria
   WHERE n.cod_sit NOT IN ('02', '03', '04', '05')
     AND COALESCE(n.diferencial_aliquota_icms, 0) > 0
     AND n.data_saida_entrada >= date_trunc('day', a.data_inicial)
     AND n.data_saida_entrada < date_trunc('day', a.data_final) + INTERVAL '1 day'
),
d AS (
  SELECT registro_efd, substr(codigo, 3, 1) p3, substr(codigo, 4, 1) p4, valor
    FROM dif WHERE NULLIF(codigo, '') IS NOT NULL
),
somas AS (
  SELECT a.valor_saida vl_tot_debitos,
         CASE WHEN CAST(:leiaute AS varchar) >= '016' THEN
           (SELECT sum(valor) FROM it WHERE origem <> 'F' AND tipo = 'D'
               AND p3 IN ('3', '4', '5') AND p4 IN ('0', '3', '4', '5', '6', '7', '8')) END vl_aj_debitos,
         (SELECT sum(valor) FROM it WHERE origem <> 'F' AND tipo = 'D'
             AND (CAST(:leiaute AS varchar) < '016' OR (p3 = '0' AND p4 = '0'))) vl_tot_aj_debitos,
         a.estorno_credito vl_estornos_cred,
         a.valor_entrada vl_tot_creditos,
         COALESCE((SELECT sum(valor) FROM d WHERE a.c197 = 1 AND a.cons_c197 = 'O'), 0)
         + COALESCE((SELECT sum(valor) FROM d WHERE a.d197 = 1 AND a.cons_d197 = 'O'), 0)
         + CASE WHEN CAST(:leiaute AS varchar) >= '016' THEN
             COALESCE((SELECT sum(valor) FROM it WHERE tipo = 'C' AND p3 IN ('0', '1', '2')
                          AND p4 IN ('0', '3', '4', '5', '6', '7', '8')), 0) ELSE 0 END vl_aj_creditos,
         (SELECT sum(valor) FROM it WHERE tipo = 'C'
             AND (CAST(:leiaute AS varchar) < '016' OR (p3 = '0' AND p4 = '2'))) vl_tot_aj_creditos,
         a.estorno_debito vl_estornos_deb,
         a.saldo_credor_periodo_anterior vl_sld_credor_ant,
         a.saldo_devedor vl_sld_apurado,
         a.deducao vl_tot_ded,
         a.imposto_recolher vl_icms_recolher,
         a.saldo_credor_transportar vl_sld_credor_transportar,
         COALESCE((SELECT sum(valor) FROM it WHERE origem IN ('F', 'U') AND (tipo = 'D' OR origem = 'U')), 0)
         + COALESCE((SELECT sum(valor) FROM d WHERE a.c197 = 1 AND a.cons_c197 = 'I' AND p3 = '7' AND p4 = '0'
                        AND (CAST(:leiaute AS varchar) < '016' OR registro_efd = 'C100')), 0)
         + COALESCE((SELECT sum(valor) FROM d WHERE a.d197 = 1 AND a.cons_d197 = 'I' AND p3 = '7' AND p4 = '0'
                        AND (CAST(:leiaute AS varchar) < '016' OR registro_efd = 'D100')), 0) deb_esp
    FROM a
  UNION ALL
  SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
),
t AS (
  SELECT sum(COALESCE(vl_tot_debitos, 0)) vl_tot_debitos, sum(COALESCE(vl_aj_debitos, 0)) vl_aj_debitos,
         sum(COALESCE(vl_tot_aj_debitos, 0)) vl_tot_aj_debitos, sum(COALESCE(vl_estornos_cred, 0)) vl_estornos_cred,
         sum(COALESCE(vl_tot_creditos, 0)) vl_tot_creditos, sum(COALESCE(vl_aj_creditos, 0)) vl_aj_creditos,
         sum(COALESCE(vl_tot_aj_creditos, 0)) vl_tot_aj_creditos, sum(COALESCE(vl_estornos_deb, 0)) vl_estornos_deb,
         sum(COALESCE(vl_sld_credor_ant, 0)) vl_sld_credor_ant, sum(COALESCE(vl_sld_apurado, 0)) vl_sld_apurado,
         sum(COALESCE(vl_tot_ded, 0)) vl_tot_ded, sum(COALESCE(vl_icms_recolher, 0)) vl_icms_recolher,
         sum(COALESCE(vl_sld_credor_transportar, 0)) vl_sld_credor_transportar, sum(COALESCE(deb_esp, 0)) deb_esp
    FROM somas
)
SELECT /*PRG# 8819*/ 'E110' reg,
       replace(to_char(trunc(t.vl_tot_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_debitos,
       replace(to_char(trunc(t.vl_aj_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_aj_debitos,
       replace(to_char(trunc(t.vl_tot_aj_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_aj_debitos,
       replace(to_char(trunc(t.vl_estornos_cred, 2), 'FM9999999999999990.00'), '.', ',') vl_estornos_cred,
       replace(to_char(trunc(t.vl_tot_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_creditos,
       replace(to_char(trunc(t.vl_aj_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_aj_creditos,
       replace(to_char(trunc(t.vl_tot_aj_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_aj_creditos,
       replace(to_char(trunc(t.vl_estornos_deb, 2), 'FM9999999999999990.00'), '.', ',') vl_estornos_deb,
       replace(to_char(trunc(t.vl_sld_credor_ant, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_ant,
       replace(to_char(trunc(t.vl_sld_apurado, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_apurado,
       replace(to_char(trunc(t.vl_tot_ded, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_ded,
       replace(to_char(trunc(t.vl_icms_recolher, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_recolher,
       replace(to_char(trunc(t.vl_sld_credor_transportar, 2), 'FM9999999999999990.00'), '.', ',')
         vl_sld_credor_transportar,
       replace(to_char(trunc(t.deb_esp, 2), 'FM9999999999999990.00'), '.', ',') deb_esp
  FROM t
