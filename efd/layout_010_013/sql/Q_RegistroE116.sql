/* The obligations of own ICMS: the amount to pay of the settlement; from layout 012 the FEEF
   entries, due on the 5th of the next month; from 013 the FUNDERSUL entries, one line per due
   date; the other special debits that E111 lists (FEEF and FUNDERSUL entries too before their
   own lines; due on the entry's date, else the settlement's); in 011 and 012, where C197 carries the rate differential of the entries as
   ICMS, the differential of the codes of special debits (x70). So the lines add up to the
   amount to pay and the special debits of E110. */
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
  UNION ALL
  SELECT 4, '090', sum(i.valor), COALESCE(i.data_vencimento, a.data_vencimento_recolher),
         to_char(COALESCE(i.data_vencimento, a.data_vencimento_recolher), 'DDMMYYYY'), a.codigo_receita_efd,
         COALESCE(NULLIF(trim(h.descricao), ''), ' '), a.data_final
    FROM a
    JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms
    JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
   WHERE substr(trim(i.codigo_ajuste), 3, 2) = '05'
     AND COALESCE(NULLIF(i.origem, ''), 'M') <> 'I'
     AND (a.leiaute < '012' OR COALESCE(NULLIF(i.origem, ''), 'M') <> 'F')
     AND (a.leiaute < '013' OR COALESCE(NULLIF(i.origem, ''), 'M') <> 'U')
   GROUP BY COALESCE(i.data_vencimento, a.data_vencimento_recolher), a.data_final, a.codigo_receita_efd, trim(h.descricao)
  UNION ALL
  SELECT 5, '090', sum(trunc(COALESCE(n.valor_icms_diferencial, 0), 2)), NULL,
         '10' || to_char(a.data_final + INTERVAL '1 month', 'MMYYYY'), '11410', 'Diferencial de Aliquota', a.data_final
    FROM a
    JOIN telva_fis.empresa emp ON emp.codigo_empresa = a.codigo_empresa AND emp.gerar_registro_c197 = 1
    JOIN telva_fis.v_nota_entrada_icms n ON n.codigo_empresa = a.codigo_empresa
    JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.categoria
   WHERE a.leiaute IN ('011', '012')
     AND n.registro_efd = 'C100'
     AND n.cod_sit NOT IN ('02', '03', '04', '05')
     AND COALESCE(n.diferencial_aliquota_icms, 0) > 0
     AND substr(trim(c.codigo_ajuste_dif_aliquota), 3, 2) = '70'
     AND n.data_saida_entrada >= date_trunc('day', a.data_inicial)
     AND n.data_saida_entrada < date_trunc('day', a.data_final) + INTERVAL '1 day'
   GROUP BY a.data_final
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
