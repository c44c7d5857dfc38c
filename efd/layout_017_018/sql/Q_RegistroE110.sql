/* The own-ICMS settlement: the totals of the settlement row (a principal one) and the sums of
   its adjustment entries by kind and adjustment code (third and fourth characters), plus the
   rate differential of the entries where the options of the company route it here; a row of zeros
   when the settlement has no such row. Amounts truncated to the cent. */
WITH a AS (
  SELECT api.*, e.uf uf_empresa,
         COALESCE(e.gerar_registro_c197, 0) c197, COALESCE(CAST(e.cons_dif_aliquota_c197 AS varchar), 'I') cons_c197,
         COALESCE(e.gerar_registro_d197, 0) d197, COALESCE(CAST(e.cons_dif_aliquota_d197 AS varchar), 'I') cons_d197,
         COALESCE(e.gera_ajuste_difal_e110, 0) ajuste_difal, COALESCE(e.gera_extra_apuracao_difal_e110, 0) extra_difal
    FROM telva_fis.apuracao_icms api
    JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
   WHERE api.id_apuracao_icms = :id_apuracao_icms AND api.tipo = 'P'
),
it AS (
  SELECT i.valor, COALESCE(NULLIF(i.origem, ''), 'M') origem, i.tipo_ajuste, h.tipo, h.estorno,
         COALESCE(h.extra_apuracao, 0) extra, COALESCE(h.efd_gia, 0) efd_gia,
         substr(trim(i.codigo_ajuste), 3, 1) p3, substr(trim(i.codigo_ajuste), 4, 1) p4
    FROM a
    JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms
    JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
),
dif AS (
  SELECT d.registro_efd, substr(d.codigo_ajuste, 3, 1) p3, substr(d.codigo_ajuste, 4, 1) p4, d.valor
    FROM telva_fis.efd_difal_entradas(:id_apuracao_icms) d
),
somas AS (
  SELECT a.valor_saida vl_tot_debitos,
         (SELECT sum(valor) FROM it WHERE efd_gia = 1 AND origem <> 'F' AND tipo = 'D' AND estorno = 0
             AND p3 IN ('3', '4', '5') AND p4 IN ('0', '3', '4', '5', '6', '7', '8')) vl_aj_debitos,
         (SELECT sum(valor) FROM it WHERE efd_gia = 1 AND origem <> 'F' AND tipo = 'D' AND estorno = 0 AND extra = 0
             AND p3 = '0' AND p4 = '0') vl_tot_aj_debitos,
         a.estorno_credito vl_estornos_cred,
         a.valor_entrada vl_tot_creditos,
         COALESCE((SELECT sum(valor) FROM dif WHERE a.c197 = 1 AND a.cons_c197 = 'O' AND a.ajuste_difal = 0), 0)
         + COALESCE((SELECT sum(valor) FROM dif WHERE a.d197 = 1 AND a.cons_d197 = 'O'), 0)
         + COALESCE((SELECT sum(valor) FROM it WHERE a.ajuste_difal = 1 AND tipo_ajuste = 'DA' AND tipo = 'C'
                        AND estorno = 0 AND extra = 0 AND p3 IN ('0', '1', '2')
                        AND p4 IN ('0', '3', '4', '5', '6', '7', '8')), 0)
         + COALESCE((SELECT sum(valor) FROM it WHERE efd_gia = 1 AND tipo = 'C' AND estorno = 0 AND p3 IN ('0', '1', '2')
                        AND p4 IN ('0', '3', '4', '5', '6', '7', '8')), 0) vl_aj_creditos,
         (SELECT sum(valor) FROM it WHERE efd_gia = 1 AND tipo = 'C' AND estorno = 0 AND p3 = '0' AND p4 = '2')
           vl_tot_aj_creditos,
         a.estorno_debito vl_estornos_deb,
         a.saldo_credor_periodo_anterior vl_sld_credor_ant,
         a.saldo_devedor vl_sld_apurado,
         a.deducao vl_tot_ded,
         a.imposto_recolher vl_icms_recolher,
         a.saldo_credor_transportar vl_sld_credor_transportar,
         COALESCE((SELECT sum(valor) FROM it WHERE efd_gia = 1 AND origem IN ('F', 'U') AND estorno = 0
                      AND (tipo = 'D' OR origem = 'U')), 0)
         + COALESCE((SELECT sum(valor) FROM dif WHERE registro_efd = 'C100' AND p3 = '7' AND p4 = '0' AND a.c197 = 1
                        AND a.cons_c197 = 'I' AND a.extra_difal = 0 AND a.ajuste_difal = 0), 0)
         + COALESCE((SELECT sum(valor) FROM dif WHERE registro_efd = 'D100' AND p3 = '7' AND p4 = '0' AND a.d197 = 1
                        AND a.cons_d197 = 'I'), 0)
         + COALESCE((SELECT sum(valor) FROM it WHERE efd_gia = 1 AND a.extra_difal = 1 AND tipo = 'D' AND estorno = 0
                        AND extra = 1), 0) deb_esp
    FROM a
  UNION ALL
  SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
),
total AS (
  SELECT sum(vl_tot_debitos) vl_tot_debitos, sum(COALESCE(vl_aj_debitos, 0)) vl_aj_debitos,
         sum(COALESCE(vl_tot_aj_debitos, 0)) vl_tot_aj_debitos, sum(vl_estornos_cred) vl_estornos_cred,
         sum(vl_tot_creditos) vl_tot_creditos, sum(vl_aj_creditos) vl_aj_creditos,
         sum(COALESCE(vl_tot_aj_creditos, 0)) vl_tot_aj_creditos, sum(vl_estornos_deb) vl_estornos_deb,
         sum(vl_sld_credor_ant) vl_sld_credor_ant, sum(vl_sld_apurado) vl_sld_apurado, sum(vl_tot_ded) vl_tot_ded,
         sum(vl_icms_recolher) vl_icms_recolher, sum(vl_sld_credor_transportar) vl_sld_credor_transportar,
         sum(deb_esp) deb_esp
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
  FROM total t
