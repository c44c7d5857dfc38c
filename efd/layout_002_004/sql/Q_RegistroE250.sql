/* The obligations of the state's ICMS-ST (telva_fis.efd002_004_obrigacoes), which add up to the
   amount to pay and the special debits of E210. Layouts 002 and 003 have no MES_REF. */
SELECT /*PRG# 8819*/ 'E250' reg,
       o.cod_or,
       replace(to_char(o.valor, 'FM9999999999999990.00'), '.', ',') vl_or,
       to_char(o.dt_vcto, 'DDMMYYYY') dt_vcto,
       o.cod_rec,
       CAST(NULL AS varchar) num_proc,
       CAST(NULL AS varchar) ind_proc,
       CAST(NULL AS varchar) proc,
       o.txt_compl,
       to_char(CAST(:data_final AS timestamp), 'MMYYYY') mes_ref
  FROM telva_fis.efd002_004_obrigacoes('S', CAST(:leiaute AS varchar), CAST(:uf AS varchar), :data_inicial,
                                       :data_final) o
 ORDER BY o.ordem, o.dt_vcto, o.txt_compl
