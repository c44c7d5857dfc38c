/* The obligation of own ICMS: the amount to pay of the principal settlement row, when there is
   one. */
SELECT /*PRG# 8819*/ 'E116' reg,
       COALESCE(NULLIF(o.codigo_obrigacao, ''), ' ') cod_or,
       telva_fis.efd009_numero(api.imposto_recolher) vl_or,
       COALESCE(to_char(api.data_vencimento_recolher, 'DDMMYYYY'), ' ') dt_vcto,
       COALESCE(NULLIF(api.codigo_receita_efd, ''), ' ') cod_rec,
       ' ' num_proc,
       ' ' ind_proc,
       ' ' proc,
       ' ' txt_compl,
       to_char(api.data_final, 'MMYYYY') mes_ref
  FROM telva_fis.apuracao_icms api
  LEFT JOIN telva_fis.tabela_obrigacao_icms o ON o.id_tabela_obrigacao_icms = api.id_tabela_obrigacao_icms
 WHERE api.id_apuracao_icms = :id_apuracao_icms
   AND api.tipo = 'P'
   AND api.imposto_recolher > 0
