/* The obligations of own ICMS: the amount to pay of the principal settlement row, when there is
   one, and the special debits that E111 lists (telva_fis.efd009_ajustes_e111, kind 5 of own
   ICMS), one line per due date (the entry's, else the settlement's) and text, so that the lines
   add up to the amount to pay and the special debits of E110. */
WITH a AS (
  SELECT api.*
    FROM telva_fis.apuracao_icms api
   WHERE api.id_apuracao_icms = :id_apuracao_icms
     AND api.tipo = 'P'
),
obrigacoes AS (
  SELECT 1 ordem, COALESCE(NULLIF(o.codigo_obrigacao, ''), ' ') cod_or, a.imposto_recolher valor,
         a.data_vencimento_recolher dt_vcto, ' ' txt_compl, a.codigo_receita_efd, a.data_final
    FROM a
    LEFT JOIN telva_fis.tabela_obrigacao_icms o ON o.id_tabela_obrigacao_icms = a.id_tabela_obrigacao_icms
   WHERE a.imposto_recolher > 0
  UNION ALL
  SELECT 2, '090', sum(trunc(e.valor, 2)), COALESCE(e.data_vencimento, a.data_vencimento_recolher),
         COALESCE(NULLIF(e.descricao, ''), ' '), a.codigo_receita_efd, a.data_final
    FROM a
    JOIN telva_fis.efd009_ajustes_e111(:id_apuracao_icms) e ON substr(e.codigo_ajuste, 3, 2) = '05'
   GROUP BY COALESCE(e.data_vencimento, a.data_vencimento_recolher), e.descricao, a.codigo_receita_efd, a.data_final
)
SELECT /*PRG# 8819*/ 'E116' reg,
       o.cod_or,
       telva_fis.efd009_numero(o.valor) vl_or,
       COALESCE(to_char(o.dt_vcto, 'DDMMYYYY'), ' ') dt_vcto,
       COALESCE(NULLIF(o.codigo_receita_efd, ''), ' ') cod_rec,
       ' ' num_proc,
       ' ' ind_proc,
       ' ' proc,
       o.txt_compl,
       to_char(o.data_final, 'MMYYYY') mes_ref
  FROM obrigacoes o
 ORDER BY o.ordem, o.dt_vcto, o.txt_compl
