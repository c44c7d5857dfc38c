-- D600 of the days' exit communication invoices d of the query (one per invoice, its amounts
-- summed), over the query's profile-B invoices v (grouped, valid ones).
SELECT /*PRG# 8819*/ 'D600' reg, d.cod_mod, d.cod_mun, d.ser, ' ' sub, ' ' cod_cons,
       CAST(count(*) AS varchar) qtd_cons,
       to_char(d.dia, 'DDMMYYYY') dt_doc,
       replace(telva_fis.efd_mascara(trunc(sum(d.valor_total), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_doc,
       replace(telva_fis.efd_mascara(sum(d.vl_desc), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_desc,
       replace(telva_fis.efd_mascara(trunc(sum(d.valor_total), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_serv,
       '0' vl_serv_nt,
       '0' vl_terc,
       '0' vl_da,
       replace(telva_fis.efd_mascara(sum(d.vl_bc_icms), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(sum(d.vl_icms), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(sum(d.vl_pis), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_pis,
       replace(telva_fis.efd_mascara(sum(d.vl_cofins), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_cofins,
       d.dia
  FROM (SELECT v.dia, v.cod_mod, v.cod_mun, v.ser, v.id_nota_fiscal, COALESCE(v.valor_total, 0) valor_total,
               sum(trunc(COALESCE(v.valor_desconto, 0), 2)) vl_desc,
               sum(trunc(COALESCE(v.base_calculo_icms, 0), 2)) vl_bc_icms,
               sum(trunc(COALESCE(v.valor_icms, 0), 2)) vl_icms,
               sum(trunc(COALESCE(v.valor_pis, 0), 2)) vl_pis,
               sum(trunc(COALESCE(v.valor_cofins, 0), 2)) vl_cofins
