/* The obligations of own ICMS, in this order: the settlement's amount to pay; the FEEF items
   summed; the Fundersul items summed per due date; the rate differential of the company's
   entry invoices when it writes C197 and pays it here (code x70); the other special debits
   that E111 lists (due on the item's date, else the settlement's), so that the lines add up to
   the amount to pay and the special debits of E110. The funds of a state that takes them as
   information (E115) are no obligation here. From layout 016 on the
   obligation and revenue codes come from the book parameters of the company, else the
   defaults; before 016 they are fixed, and the differential takes the category's code only. */
WITH a AS (
  SELECT api.*, COALESCE(e.gerar_registro_c197, 0) c197,
         e.uf IN ('BA', 'PB', 'AL', 'GO', 'MG', 'TO', 'AC', 'AP', 'AM', 'DF', 'MT', 'PR', 'RJ', 'RS') fundos_informados
    FROM telva_fis.apuracao_icms api
    JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
   WHERE api.id_apuracao_icms = :id_apuracao_icms
),
p AS (
  SELECT a.id_apuracao_icms, novo,
         CASE WHEN novo THEN (SELECT o.codigo_obrigacao FROM telva_fis.tabela_obrigacao_icms o
                               WHERE o.id_tabela_obrigacao_icms = pl.id_tabela_obrigacao_feef) END obrigacao_feef,
         CASE WHEN novo THEN (SELECT o.codigo_obrigacao FROM telva_fis.tabela_obrigacao_icms o
                               WHERE o.id_tabela_obrigacao_icms = pl.id_tabela_obrigacao_fundersul) END obrigacao_fundersul,
         CASE WHEN novo THEN (SELECT o.codigo_obrigacao FROM telva_fis.tabela_obrigacao_icms o
                               WHERE o.id_tabela_obrigacao_icms = pl.id_tabela_obrigacao_difal) END obrigacao_difal,
         CASE WHEN novo THEN NULLIF(trim(pl.codigo_receita_feef), '') END receita_feef,
         CASE WHEN novo THEN NULLIF(trim(pl.codigo_receita_fundersul), '') END receita_fundersul,
         CASE WHEN novo THEN NULLIF(trim(pl.codigo_receita_difal), '') END receita_difal
    FROM a
    CROSS JOIN (SELECT CAST(:leiaute AS varchar) >= '016' novo) l
    LEFT JOIN telva_fis.parametro_livros pl ON pl.codigo_empresa = a.codigo_empresa
),
itens AS (
  SELECT i.valor, i.origem, i.data_vencimento
    FROM a
    JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms
    JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
   WHERE h.efd_gia = 1 AND i.origem IN ('F', 'U') AND NOT a.fundos_informados
),
dif AS (
  SELECT trunc(COALESCE(n.valor_icms_diferencial, 0), 2) valor,
         CASE WHEN p.novo THEN trim(COALESCE(NULLIF(trim(n.cod_ajuste_difal), ''), c.codigo_ajuste_dif_aliquota))
              ELSE trim(c.codigo_ajuste_dif_aliquota) END codigo
    FROM a
    JOIN p ON p.id_apuracao_icms = a.id_apuracao_icms
    JOIN telva_fis.v_nota_entrada_icms n ON n.codigo_empresa = a.codigo_empresa
    LEFT JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.categoria
   WHERE a.c197 = 1
     AND n.cod_sit NOT IN ('02', '03', '04', '05')
     AND COALESCE(n.diferencial_aliquota_icms, 0) > 0
     AND n.data_saida_entrada >= date_trunc('day', a.data_inicial)
     AND n.data_saida_entrada < date_trunc('day', a.data_final) + INTERVAL '1 day'
),
obrigacoes AS (
  SELECT 1 ordem, COALESCE(o.codigo_obrigacao, ' ') cod_or, a.imposto_recolher valor,
         to_char(a.data_vencimento_recolher, 'DDMMYYYY') dt_vcto, COALESCE(NULLIF(trim(a.codigo_receita_efd), ''), ' ') cod_rec,
         ' ' txt_compl, a.data_final
    FROM a LEFT JOIN telva_fis.tabela_obrigacao_icms o ON o.id_tabela_obrigacao_icms = a.id_tabela_obrigacao_icms
   WHERE a.imposto_recolher > 0
  UNION ALL
  SELECT 2, COALESCE(p.obrigacao_feef, '090'), sum(i.valor),
         '05' || to_char(a.data_final + INTERVAL '1 month', 'MMYYYY'), COALESCE(p.receita_feef, '9800'),
         'Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT', a.data_final
    FROM a JOIN p ON p.id_apuracao_icms = a.id_apuracao_icms
    JOIN itens i ON i.origem = 'F'
   GROUP BY a.data_final, p.obrigacao_feef, p.receita_feef
  UNION ALL
  SELECT 3, COALESCE(p.obrigacao_fundersul, '090'), sum(i.valor), to_char(i.data_vencimento, 'DDMMYYYY'),
         COALESCE(p.receita_fundersul, '910'),
         'Recolhimento da contribuição destinada ao FUNDERSUL', a.data_final
    FROM a JOIN p ON p.id_apuracao_icms = a.id_apuracao_icms
    JOIN itens i ON i.origem = 'U'
   GROUP BY i.data_vencimento, a.data_final, p.obrigacao_fundersul, p.receita_fundersul
  UNION ALL
  SELECT 4, COALESCE(p.obrigacao_difal, '090'), sum(d.valor),
         '10' || to_char(a.data_final + INTERVAL '1 month', 'MMYYYY'),
         COALESCE(p.receita_difal, CASE WHEN p.novo THEN '1141' ELSE '11410' END),
         'Diferencial de Aliquota', a.data_final
    FROM a JOIN p ON p.id_apuracao_icms = a.id_apuracao_icms
    JOIN dif d ON substr(d.codigo, 3, 1) = '7' AND substr(d.codigo, 4, 1) = '0'
   GROUP BY a.data_final, p.obrigacao_difal, p.receita_difal, p.novo
  UNION ALL
  SELECT 5, '090', sum(x.valor),
         COALESCE(to_char(COALESCE(i.data_vencimento, a.data_vencimento_recolher), 'DDMMYYYY'),
                  '10' || to_char(a.data_final + INTERVAL '1 month', 'MMYYYY')),
         COALESCE(NULLIF(trim(a.codigo_receita_efd), ''), ' '), x.descr_compl_aj, a.data_final
    FROM a
    JOIN telva_fis.efd014_ajustes_e111(:id_apuracao_icms, CAST(:leiaute AS varchar)) x
      ON substr(x.codigo_ajuste, 3, 2) = '05' AND x.selecao <> 5
    JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms_item = x.id_apuracao_icms_item
   GROUP BY COALESCE(i.data_vencimento, a.data_vencimento_recolher), a.data_final, a.data_vencimento_recolher,
            a.codigo_receita_efd, x.descr_compl_aj
)
SELECT /*PRG# 8819*/ 'E116' reg,
       o.cod_or,
       o.valor vl_or,
       o.dt_vcto,
       o.cod_rec,
       ' ' num_proc,
       ' ' ind_proc,
       ' ' proc,
       o.txt_compl,
       to_char(o.data_final, 'MMYYYY') mes_ref
  FROM obrigacoes o
 ORDER BY o.ordem, o.dt_vcto
