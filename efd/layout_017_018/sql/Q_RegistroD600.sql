/* The exit communication invoices that D500 leaves out where the company's profile is B: one line
   per day, model, municipality of the consumers and series, of the invoices the settlement counts
   (the register has no place for cancelled ones), their amounts summed as D500 sums them. The ERP
   keeps no class of consumption (COD_CONS). The key of the group follows, to bind D610 and D690. */
SELECT /*PRG# 8819*/ 'D600' reg, d.cod_mod, d.cod_mun, d.ser, ' ' sub, ' ' cod_cons,
       CAST(count(*) AS varchar) qtd_cons,
       to_char(d.dia, 'DDMMYYYY') dt_doc,
       replace(to_char(trunc(sum(d.valor_total), 2), 'FM9999999999999990.00'), '.', ',') vl_doc,
       replace(to_char(sum(d.vl_desc), 'FM9999999999999990.00'), '.', ',') vl_desc,
       replace(to_char(trunc(sum(d.valor_total), 2), 'FM9999999999999990.00'), '.', ',') vl_serv,
       '0' vl_serv_nt,
       '0' vl_terc,
       '0' vl_da,
       replace(to_char(sum(d.vl_bc_icms), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(sum(d.vl_icms), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(sum(d.vl_pis), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(sum(d.vl_cofins), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       d.dia
  FROM (SELECT v.dia, v.cod_mod, v.cod_mun, v.ser, v.id_nota_fiscal, COALESCE(v.valor_total, 0) valor_total,
               sum(trunc(COALESCE(v.valor_desconto, 0), 2)) vl_desc,
               sum(trunc(COALESCE(v.base_calculo_icms, 0), 2)) vl_bc_icms,
               sum(trunc(COALESCE(v.valor_icms, 0), 2)) vl_icms,
               sum(trunc(COALESCE(v.valor_pis, 0), 2)) vl_pis,
               sum(trunc(COALESCE(v.valor_cofins, 0), 2)) vl_cofins
          FROM telva_fis.efd010_018_contas_perfil_b(CAST(:codigo_empresa AS numeric), CAST(:leiaute AS varchar),
                                                    CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp)) v
         WHERE v.valido
         GROUP BY v.dia, v.cod_mod, v.cod_mun, v.ser, v.id_nota_fiscal, v.valor_total) d
 GROUP BY d.dia, d.cod_mod, d.cod_mun, d.ser
 ORDER BY d.dia, d.cod_mod, d.cod_mun, d.ser
