/* The exit utility invoices that C500 leaves out where the file's profile is B: one line per day,
   model, municipality of the consumers and series, as the guide's profile B asks. Cancelled
   invoices (02, 03) are counted apart and carry no value; the values are those of the invoices
   the settlement counts. The ERP keeps no class of consumption (COD_CONS) nor the consumption
   itself. The key of the group follows, to bind C601, C610 and C690. */
SELECT /*PRG# 8819*/ 'C600' reg, d.cod_mod, d.cod_mun, d.ser, ' ' sub, ' ' cod_cons,
       CAST(count(*) FILTER (WHERE d.valido) AS varchar) qtd_cons,
       CAST(count(*) FILTER (WHERE d.cancelada) AS varchar) qtd_canc,
       to_char(d.dia, 'DDMMYYYY') dt_doc,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.valor_total) FILTER (WHERE d.valido), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_doc,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_desc) FILTER (WHERE d.valido), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desc,
       ' ' cons,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.valor_total) FILTER (WHERE d.valido), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_forn,
       '0' vl_serv_nt,
       '0' vl_terc,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_da) FILTER (WHERE d.valido), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_da,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_bc_icms) FILTER (WHERE d.valido), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_icms) FILTER (WHERE d.valido), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_bc_icms_st) FILTER (WHERE d.valido), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_icms_st) FILTER (WHERE d.valido), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_pis) FILTER (WHERE d.valido), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_cofins) FILTER (WHERE d.valido), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins,
       d.dia
  FROM (SELECT v.dia, v.cod_mod, v.cod_mun, v.ser, v.id_nota_fiscal, v.valido, v.cancelada, v.valor_total,
               sum(COALESCE(v.valor_desconto, 0)) vl_desc, sum(COALESCE(v.despesas_acessorias, 0)) vl_da,
               sum(COALESCE(v.base_calculo_icms, 0)) vl_bc_icms, sum(COALESCE(v.valor_icms, 0)) vl_icms,
               sum(COALESCE(v.base_calculo_icms_st, 0)) vl_bc_icms_st, sum(COALESCE(v.valor_icms_st, 0)) vl_icms_st,
               sum(COALESCE(v.valor_pis, 0)) vl_pis, sum(COALESCE(v.valor_cofins, 0)) vl_cofins
          FROM telva_fis.efd002_004_contas_perfil_b(CAST(:leiaute AS varchar), 'C500', CAST(:data_inicial AS timestamp),
                                                    CAST(:data_final AS timestamp)) v
         WHERE v.valido OR v.cancelada
         GROUP BY v.dia, v.cod_mod, v.cod_mun, v.ser, v.id_nota_fiscal, v.valido, v.cancelada, v.valor_total) d
 GROUP BY d.dia, d.cod_mod, d.cod_mun, d.ser
 ORDER BY d.dia, d.cod_mod, d.cod_mun, d.ser
