/* The obligations of own ICMS: the amount to pay of the settlement, the FEEF and Fundersul
   entries (per due date and codes), the rate differential of the entries that the documents
   carry as a special debit (C197 in VL_ICMS), and the other special debits that E111 lists (due
   on the entry's date, else the settlement's), so that the lines add up to the amount to pay
   and the special debits of E110; codes of the book parameters, else the defaults. The rate
   differential is an obligation of its own when the company pays it apart
   (gera_registro_e116_difal), else it is paid with the amount to pay, under the settlement's
   obligation: E110 counts it as a special debit either way. The funds of a state that takes
   them as information (E115) are no obligation here. */
WITH a AS (
  SELECT api.*, e.gerar_registro_c197, e.gera_registro_e116_difal,
         COALESCE(CAST(e.cons_dif_aliquota_c197 AS varchar), 'I') cons_c197,
         e.uf IN ('BA', 'PB', 'AL', 'GO', 'MG', 'TO', 'AC', 'AP', 'AM', 'DF', 'MT', 'PR', 'RJ', 'RS') fundos_informados
    FROM telva_fis.apuracao_icms api
    JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
   WHERE api.id_apuracao_icms = :id_apuracao_icms
),
p AS (
  SELECT a.id_apuracao_icms, pl.*,
         (SELECT o.codigo_obrigacao FROM telva_fis.tabela_obrigacao_icms o
           WHERE o.id_tabela_obrigacao_icms = pl.id_tabela_obrigacao_feef) obrigacao_feef,
         (SELECT o.codigo_obrigacao FROM telva_fis.tabela_obrigacao_icms o
           WHERE o.id_tabela_obrigacao_icms = pl.id_tabela_obrigacao_fundersul) obrigacao_fundersul,
         (SELECT o.codigo_obrigacao FROM telva_fis.tabela_obrigacao_icms o
           WHERE o.id_tabela_obrigacao_icms = pl.id_tabela_obrigacao_difal) obrigacao_difal
    FROM a LEFT JOIN telva_fis.parametro_livros pl ON pl.codigo_empresa = a.codigo_empresa
),
difal AS (
  SELECT COALESCE(sum(d.valor), 0) valor, COALESCE(a.gera_registro_e116_difal, 0) = 1 apart
    FROM a
    LEFT JOIN telva_fis.efd_difal_entradas(:id_apuracao_icms) d
           ON substr(d.codigo_ajuste, 3, 2) = '70' AND COALESCE(a.gerar_registro_c197, 0) = 1 AND a.cons_c197 = 'I'
   GROUP BY a.gera_registro_e116_difal
),
obrigacoes AS (
  -- a settlement without obligation or due date of its own pays the rate differential under
  -- the defaults of the differential's own line
  SELECT 1 ordem,
         COALESCE(o.codigo_obrigacao,
                  CASE WHEN NOT x.apart AND x.valor > 0 THEN COALESCE(p.obrigacao_difal, '090') END, ' ') cod_or,
         a.imposto_recolher + CASE WHEN x.apart THEN 0 ELSE x.valor END valor,
         COALESCE(to_char(a.data_vencimento_recolher, 'DDMMYYYY'),
                  CASE WHEN NOT x.apart AND x.valor > 0 THEN '10' || to_char(a.data_final + INTERVAL '1 month', 'MMYYYY') END)
           dt_vcto,
         COALESCE(NULLIF(trim(a.codigo_receita_efd), ''),
                  CASE WHEN NOT x.apart AND x.valor > 0 THEN COALESCE(NULLIF(trim(p.codigo_receita_difal), ''), '1141') END,
                  ' ') cod_rec,
         ' ' txt_compl, a.data_final
    FROM a JOIN p ON p.id_apuracao_icms = a.id_apuracao_icms CROSS JOIN difal x
    LEFT JOIN telva_fis.tabela_obrigacao_icms o ON o.id_tabela_obrigacao_icms = a.id_tabela_obrigacao_icms
   WHERE a.imposto_recolher + CASE WHEN x.apart THEN 0 ELSE x.valor END > 0
  UNION ALL
  SELECT 2, COALESCE(p.obrigacao_feef, '090'), sum(i.valor),
         '05' || to_char(a.data_final + INTERVAL '1 month', 'MMYYYY'), COALESCE(NULLIF(trim(p.codigo_receita_feef), ''), '9800'),
         'Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT', a.data_final
    FROM a JOIN p ON p.id_apuracao_icms = a.id_apuracao_icms
    JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms AND i.origem = 'F'
    JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms AND h.efd_gia = 1
   WHERE NOT a.fundos_informados
   GROUP BY a.data_final, p.obrigacao_feef, p.codigo_receita_feef
  UNION ALL
  SELECT 3, COALESCE(p.obrigacao_fundersul, '090'), sum(i.valor), to_char(i.data_vencimento, 'DDMMYYYY'),
         COALESCE(NULLIF(trim(p.codigo_receita_fundersul), ''), '910'),
         'Recolhimento da contribuição destinada ao FUNDERSUL', a.data_final
    FROM a JOIN p ON p.id_apuracao_icms = a.id_apuracao_icms
    JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms AND i.origem = 'U'
    JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms AND h.efd_gia = 1
   WHERE NOT a.fundos_informados
   GROUP BY i.data_vencimento, a.data_final, p.obrigacao_fundersul, p.codigo_receita_fundersul
  UNION ALL
  SELECT 4, COALESCE(p.obrigacao_difal, '090'), x.valor,
         '10' || to_char(a.data_final + INTERVAL '1 month', 'MMYYYY'), COALESCE(NULLIF(trim(p.codigo_receita_difal), ''), '1141'),
         'Diferencial de Aliquota', a.data_final
    FROM a JOIN p ON p.id_apuracao_icms = a.id_apuracao_icms CROSS JOIN difal x
   WHERE x.apart AND x.valor > 0
  UNION ALL
  SELECT 5, '090', sum(round(x.valor, 2)),
         COALESCE(to_char(COALESCE(x.data_vencimento, a.data_vencimento_recolher), 'DDMMYYYY'),
                  '10' || to_char(a.data_final + INTERVAL '1 month', 'MMYYYY')),
         COALESCE(NULLIF(trim(a.codigo_receita_efd), ''), ' '), COALESCE(NULLIF(trim(x.descricao), ''), ' '), a.data_final
    FROM a
    JOIN telva_fis.efd_ajustes_e111(:id_apuracao_icms) x ON substr(x.codigo_ajuste, 3, 2) = '05' AND x.origem <> 'F'
   GROUP BY COALESCE(x.data_vencimento, a.data_vencimento_recolher), a.data_final, a.data_vencimento_recolher,
            a.codigo_receita_efd, trim(x.descricao)
)
SELECT /*PRG# 8819*/ 'E116' reg,
       o.cod_or,
       replace(to_char(o.valor, 'FM9999999999999990.00'), '.', ',') vl_or,
       o.dt_vcto,
       o.cod_rec,
       ' ' num_proc,
       ' ' ind_proc,
       ' ' proc,
       o.txt_compl,
       to_char(o.data_final, 'MMYYYY') mes_ref
  FROM obrigacoes o
 ORDER BY o.ordem, o.dt_vcto
