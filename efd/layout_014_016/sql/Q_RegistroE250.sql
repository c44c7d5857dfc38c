/* The obligation of the ICMS-ST row, written also when nothing is to be paid. */
SELECT /*PRG# 8819*/ 'E250' reg,
       COALESCE(o.codigo_obrigacao, ' ') cod_or,
       sum(COALESCE(st.imposto_recolher, 0)) vl_or,
       COALESCE(to_char(st.data_vencimento_recolher, 'DDMMYYYY'), ' ') dt_vcto,
       COALESCE(NULLIF(trim(st.codigo_receita_efd), ''), ' ') cod_rec,
       ' ' num_proc,
       ' ' ind_proc,
       ' ' proc,
       ' ' txt_compl,
       to_char(a.data_final, 'MMYYYY') mes_ref
  FROM telva_fis.apuracao_icms_st st
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = st.id_apuracao_icms
  LEFT JOIN telva_fis.tabela_obrigacao_icms o ON o.id_tabela_obrigacao_icms = st.id_tabela_obrigacao_icms
 WHERE st.id_apuracao_icms_st = :id_apuracao_icms_st
 GROUP BY o.codigo_obrigacao, st.data_vencimento_recolher, st.codigo_receita_efd, a.data_final
