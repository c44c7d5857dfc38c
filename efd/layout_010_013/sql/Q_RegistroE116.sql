/* The obligations of own ICMS: the amount to pay of the settlement; from layout 012 the FEEF
   entries, due on the 5th of the next month; from 013 the FUNDERSUL entries, one line per due
   date. */
WITH a AS (
  SELECT api.*, CAST(:leiaute AS varchar) leiaute
    FROM telva_fis.apuracao_icms api
   WHERE api.id_apuracao_icms = :id_apuracao_icms
),
obrigacoes AS (
  SELECT 1 ordem, o.codigo_obrigacao cod_or, a.imposto_recolher vl_or,
         a.data_vencimento_recolher vencimento, to_char(a.data_vencimento_recolher, 'DDMMYYYY') dt_vcto,
         a.codigo_receita_efd cod_rec, ' ' txt_compl, a.data_final
    FROM a LEFT JOIN telva_fis.tabela_obrigacao_icms o ON o.id_tabela_obrigacao_icms = a.id_tabela_obrigacao_icms
   WHERE a.imposto_recolher > 0
  UNION ALL
  SELECT 2, '090', sum(i.valor), NULL, '05' || to_char(a.data_final + INTERVAL '1 month', 'MMYYYY'), '9800',
         'Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT', a.data_final
    FROM a JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms AND i.origem = 'F'
   WHERE a.leiaute >= '012'
   GROUP BY a.data_final
  UNION ALL
  SELECT 3, '090', sum(i.valor), i.data_vencimento, to_char(i.data_vencimento, 'DDMMYYYY'), '910',
         'Recolhimento da contribuição destinada ao FUNDERSUL', a.data_final
    FROM a JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms AND i.origem = 'U'
   WHERE a.leiaute >= '013'
   GROUP BY i.data_vencimento, a.data_final
)
SELECT /*PRG# 8819*/ 'E116' reg,
       COALESCE(o.cod_or, ' ') cod_or,
       o.vl_or,
       COALESCE(o.dt_vcto, ' ') dt_vcto,
       COALESCE(o.cod_rec, ' ') cod_rec,
       ' ' num_proc,
       ' ' ind_proc,
       ' ' proc,
       o.txt_compl,
       to_char(o.data_final, 'MMYYYY') mes_ref
  FROM obrigacoes o
 ORDER BY o.ordem, o.vencimento
