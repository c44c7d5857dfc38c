/* The obligation of own ICMS: one line from the settlement row, whatever its amount to pay
   (nothing, zero or negative included). */
SELECT /*PRG# 8819*/ 'E116' reg,
       COALESCE(o.codigo_obrigacao, ' ') cod_or,
       a.imposto_recolher vl_or,
       COALESCE(to_char(a.data_vencimento_recolher, 'DDMMYYYY'), ' ') dt_vcto,
       COALESCE(a.codigo_receita_efd, ' ') cod_rec,
       ' ' num_proc,
       ' ' ind_proc,
       ' ' proc,
       ' ' txt_compl,
       to_char(a.data_final, 'MMYYYY') mes_ref
  FROM telva_fis.apuracao_icms a
  LEFT JOIN telva_fis.tabela_obrigacao_icms o ON o.id_tabela_obrigacao_icms = a.id_tabela_obrigacao_icms
 WHERE a.id_apuracao_icms = :id_apuracao_icms
