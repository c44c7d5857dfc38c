/* The obligation of the state's ICMS-ST: one line per ST row, also with nothing to pay. */
SELECT /*PRG# 8819*/ 'E250' reg,
       COALESCE(o.codigo_obrigacao, ' ') cod_or,
       st.imposto_recolher vl_or,
       COALESCE(to_char(st.data_vencimento_recolher, 'DDMMYYYY'), ' ') dt_vcto,
       COALESCE(st.codigo_receita_efd, ' ') cod_rec,
       ' ' num_proc,
       ' ' ind_proc,
       ' ' proc,
       ' ' txt_compl,
       to_char(a.data_final, 'MMYYYY') mes_ref
  FROM telva_fis.apuracao_icms_st st
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = st.id_apuracao_icms
  LEFT JOIN telva_fis.tabela_obrigacao_icms o ON o.id_tabela_obrigacao_icms = st.id_tabela_obrigacao_icms
 WHERE st.id_apuracao_icms_st = :id_apuracao_icms_st
