/* The obligations of the state's ICMS-ST (telva_fis.efd002_004_apuracao_icms_st), so that they
   add up to the amount to pay and the special debits of E210. The state's settlement row with
   the largest amount to pay gives the obligation code (where it names none, 002 for the
   company's own state and 999 for another), the due date and the revenue code of the amount to
   pay, when there is one; then come the special debits that E220 lists, one line per due date,
   revenue code (its settlement's, else that row's) and text, under the code 090. Layouts 002
   and 003 have no MES_REF. */
WITH principal AS (
  SELECT a.*
    FROM telva_fis.apuracao_icms a
   WHERE a.tipo = 'S'
     AND a.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
     AND a.data_inicial = date_trunc('day', CAST(:data_inicial AS timestamp))
     AND a.data_final >= date_trunc('month', CAST(:data_final AS timestamp)) + INTERVAL '1 month' - INTERVAL '1 day'
     AND a.data_final < date_trunc('month', CAST(:data_final AS timestamp)) + INTERVAL '1 month'
     AND (CAST(:leiaute AS varchar) = '002'
          OR COALESCE(NULLIF(a.uf, ''), CAST(:uf AS varchar)) = CAST(:uf AS varchar))
   ORDER BY a.imposto_recolher DESC, a.id_apuracao_icms
   LIMIT 1
),
obrigacoes AS (
  SELECT 1 ordem,
         COALESCE(NULLIF(trim(o.codigo_obrigacao), ''),
                  CASE WHEN EXISTS (SELECT 1 FROM telva_fis.empresa e
                                     WHERE e.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
                                       AND e.uf = CAST(:uf AS varchar))
                       THEN '002' ELSE '999' END) cod_or,
         t.vl_icms_recol_st valor, p.data_vencimento_recolher dt_vcto, NULLIF(trim(p.codigo_receita_efd), '') cod_rec,
         CAST(NULL AS varchar) txt_compl
    FROM telva_fis.efd002_004_apuracao_icms_st(CAST(:leiaute AS varchar), CAST(:uf AS varchar), :data_inicial,
                                               :data_final) t
    LEFT JOIN principal p ON true
    LEFT JOIN telva_fis.tabela_obrigacao_icms o ON o.id_tabela_obrigacao_icms = p.id_tabela_obrigacao_icms
   WHERE t.vl_icms_recol_st > 0
  UNION ALL
  SELECT 2, '090', sum(j.valor), j.data_vencimento,
         COALESCE(NULLIF(trim(a.codigo_receita_efd), ''), NULLIF(trim(p.codigo_receita_efd), '')),
         NULLIF(j.descricao, '')
    FROM telva_fis.efd002_004_ajustes_apuracao('S', :data_inicial, :data_final) j
    JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = j.id_apuracao_icms
    LEFT JOIN principal p ON true
   WHERE j.tipo_ajuste = '5'
     AND (CAST(:leiaute AS varchar) = '002'
          OR COALESCE(NULLIF(j.uf_apuracao, ''), CAST(:uf AS varchar)) = CAST(:uf AS varchar))
   GROUP BY j.data_vencimento, COALESCE(NULLIF(trim(a.codigo_receita_efd), ''), NULLIF(trim(p.codigo_receita_efd), '')),
            j.descricao
)
SELECT /*PRG# 8819*/ 'E250' reg,
       o.cod_or,
       replace(to_char(o.valor, 'FM9999999999999990.00'), '.', ',') vl_or,
       to_char(o.dt_vcto, 'DDMMYYYY') dt_vcto,
       o.cod_rec,
       CAST(NULL AS varchar) num_proc,
       CAST(NULL AS varchar) ind_proc,
       CAST(NULL AS varchar) proc,
       o.txt_compl,
       to_char(CAST(:data_final AS timestamp), 'MMYYYY') mes_ref
  FROM obrigacoes o
 WHERE o.valor > 0
 ORDER BY o.ordem, o.dt_vcto, o.txt_compl
