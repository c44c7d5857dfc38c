/* The obligation of the ICMS-ST row, whatever its amount. */
SELECT /*PRG# 8819*/ 'E250' reg,
       COALESCE(NULLIF(o.codigo_obrigacao, ''), ' ') cod_or,
       telva_fis.efd009_numero(sum(COALESCE(st.imposto_recolher, 0))) vl_or,
       COALESCE(to_char(st.data_vencimento_recolher, 'DDMMYYYY'), ' ') dt_vcto,
       COALESCE(NULLIF(st.codigo_receita_efd, ''), ' ') cod_rec,
       ' ' num_proc,
       ' ' ind_proc,
       ' ' proc,
       ' ' txt_compl,
       to_char(api.data_final, 'MMYYYY') mes_ref
  FROM telva_fis.apuracao_icms_st st
  JOIN telva_fis.apuracao_icms api ON api.id_apuracao_icms = st.id_apuracao_icms
  LEFT JOIN telva_fis.tabela_obrigacao_icms o ON o.id_tabela_obrigacao_icms = st.id_tabela_obrigacao_icms
 WHERE st.id_apuracao_icms_st = :id_apuracao_icms_st
 GROUP BY o.codigo_obrigacao, st.data_vencimento_recolher, st.codigo_receita_efd, api.data_final
