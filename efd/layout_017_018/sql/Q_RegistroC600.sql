/* The exit utility bills of a company of profile B that C500 leaves out (the routine says which,
   by layout): one line per day, model, municipality of the consumers and series. The cancelled
   bills (02, 03) are counted apart and carry no value. The ERP keeps no consumption class
   (COD_CONS, blank as in C500) nor the consumption itself. The key of the group follows, to bind
   C601, C610 and C690. */
SELECT /*PRG# 8819*/ 'C600' reg, d.cod_mod, d.cod_mun, d.ser, ' ' sub, ' ' cod_cons,
       CAST(count(*) FILTER (WHERE NOT d.cancelada) AS varchar) qtd_cons,
       CAST(count(*) FILTER (WHERE d.cancelada) AS varchar) qtd_canc,
       to_char(d.dia, 'DDMMYYYY') dt_doc,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.valor_total) FILTER (WHERE NOT d.cancelada), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_doc,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_desc) FILTER (WHERE NOT d.cancelada), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desc,
       ' ' cons,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.valor_total) FILTER (WHERE NOT d.cancelada), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_forn,
       '0' vl_serv_nt,
       '0' vl_terc,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_da) FILTER (WHERE NOT d.cancelada), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_da,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_bc_icms) FILTER (WHERE NOT d.cancelada), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_icms) FILTER (WHERE NOT d.cancelada), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_bc_icms_st) FILTER (WHERE NOT d.cancelada), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms_st,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_icms_st) FILTER (WHERE NOT d.cancelada), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms_st,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_pis) FILTER (WHERE NOT d.cancelada), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(trunc(COALESCE(sum(d.vl_cofins) FILTER (WHERE NOT d.cancelada), 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins,
       d.dia
  FROM (SELECT v.id_nota_fiscal, trim(v.modelo) cod_mod,
               COALESCE(lpad(NULLIF(trim(CAST(v.codigo_municipio AS varchar)), ''), 7, '0'), ' ') cod_mun,
               COALESCE(NULLIF(substr(trim(v.serie), 1, 4), ''), ' ') ser, date_trunc('day', v.data_emissao) dia,
               v.cod_sit IN ('02', '03') cancelada, v.valor_total,
               sum(COALESCE(v.valor_desconto, 0)) vl_desc, sum(COALESCE(v.despesas_acessorias, 0)) vl_da,
               sum(COALESCE(v.base_calculo_icms, 0)) vl_bc_icms, sum(COALESCE(v.valor_icms, 0)) vl_icms,
               sum(COALESCE(v.base_calculo_icms_st, 0)) vl_bc_icms_st, sum(COALESCE(v.valor_icms_st, 0)) vl_icms_st,
               sum(COALESCE(v.valor_pis, 0)) vl_pis, sum(COALESCE(v.valor_cofins, 0)) vl_cofins
          FROM telva_fis.efd_itens_contas_c600(CAST(:codigo_empresa AS numeric), CAST(:leiaute AS varchar),
                                               CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp)) v
         GROUP BY v.id_nota_fiscal, v.modelo, v.codigo_municipio, v.serie, v.data_emissao, v.cod_sit, v.valor_total) d
 GROUP BY d.dia, d.cod_mod, d.cod_mun, d.ser
 ORDER BY d.dia, d.cod_mod, d.cod_mun, d.ser
