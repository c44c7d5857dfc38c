-- The adjustment items of the settlements that the files of layouts 002 to 004 sum: the own-ICMS
-- rows (P) of the file's companies (scratch-list key 1) that lie within the period, up to the
-- last day of its end month, or the ICMS-ST rows (S) of the period's start and end month; the
-- information entries (origin I) are no adjustment of the settlement and stay out. Each
-- item carries the kind of adjustment its history gives, as the fourth character of the
-- adjustment code reads it: 0 other debits (a debit), 1 credit reversal, 2 other credits (a
-- credit), 3 debit reversal, 4 deduction, 5 special debit (a debit paid outside the
-- settlement's balance); NULL for a history of no such kind. E111 and E220 list
-- these items and E110 and E210 sum them by that kind, so the lines and their totals agree.
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_ajustes_apuracao(p_tipo varchar, p_data_inicial timestamp,
                                                                p_data_final timestamp)
RETURNS TABLE (id_apuracao_icms numeric, uf_apuracao varchar, uf_empresa varchar, id_historico_icms numeric,
               id_apuracao_icms_item numeric, tipo_ajuste varchar, descricao varchar, valor numeric,
               data_vencimento timestamp)
LANGUAGE sql STABLE AS $$
  SELECT a.id_apuracao_icms, CAST(a.uf AS varchar), CAST(e.uf AS varchar), h.id_historico_icms,
         i.id_apuracao_icms_item,
         CAST(CASE WHEN h.tipo = 'D' AND COALESCE(h.extra_apuracao, 0) = 1 THEN '5'
                   WHEN h.tipo = 'D' AND h.estorno = 0 THEN '0'
                   WHEN h.tipo = 'C' AND h.estorno = 1 THEN '1'
                   WHEN h.tipo = 'C' AND h.estorno = 0 THEN '2'
                   WHEN h.tipo = 'D' AND h.estorno = 1 THEN '3'
                   WHEN h.tipo = 'E' THEN '4' END AS varchar),
         CAST(trim(h.descricao) AS varchar), trunc(COALESCE(i.valor, 0), 2),
         COALESCE(i.data_vencimento, a.data_vencimento_recolher)
    FROM telva_fis.apuracao_icms a
    JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
    JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms
    JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
   WHERE a.tipo = p_tipo
     AND a.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
     AND COALESCE(i.origem, '') <> 'I'
     AND CASE WHEN p_tipo = 'S'
              THEN a.data_inicial = date_trunc('day', p_data_inicial)
                   AND a.data_final >= date_trunc('month', p_data_final) + INTERVAL '1 month' - INTERVAL '1 day'
              ELSE a.data_inicial >= date_trunc('day', p_data_inicial) END
     AND a.data_final < date_trunc('month', p_data_final) + INTERVAL '1 month'
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_ajustes_apuracao(varchar, timestamp, timestamp) TO telva_user;

-- The own-ICMS settlement of a file of layouts 002 to 004 as E110 gives it and E116 pays it: the
-- totals and balances of the settlement rows as they were stored, added up (zeros without one),
-- and the adjustment items summed by their kind; then what those items give for the reversals
-- and the deductions (calc_), from which the E110 line computes the balance it compares with
-- the stored one. Amounts truncated to the cent. The documents of these layouts carry no
-- adjustment of their own.
DROP FUNCTION IF EXISTS telva_fis.efd002_004_apuracao_icms(timestamp, timestamp);
CREATE FUNCTION telva_fis.efd002_004_apuracao_icms(p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (vl_tot_debitos numeric, vl_aj_debitos numeric, vl_tot_aj_debitos numeric, vl_estornos_cred numeric,
               vl_tot_creditos numeric, vl_aj_creditos numeric, vl_tot_aj_creditos numeric, vl_estornos_deb numeric,
               vl_sld_credor_ant numeric, vl_sld_apurado numeric, vl_tot_ded numeric, vl_icms_recolher numeric,
               vl_sld_credor_transportar numeric, deb_esp numeric, calc_estornos_cred numeric,
               calc_estornos_deb numeric, calc_tot_ded numeric)
LANGUAGE sql STABLE AS $$
  WITH totais AS (
    SELECT trunc(COALESCE(sum(a.valor_saida), 0), 2) debitos, trunc(COALESCE(sum(a.valor_entrada), 0), 2) creditos,
           trunc(COALESCE(sum(a.saldo_credor_periodo_anterior), 0), 2) anterior,
           trunc(COALESCE(sum(a.estorno_credito), 0), 2) estornos_cred, trunc(COALESCE(sum(a.estorno_debito), 0), 2) estornos_deb,
           trunc(COALESCE(sum(a.saldo_devedor), 0), 2) apurado, trunc(COALESCE(sum(a.deducao), 0), 2) deducoes,
           trunc(COALESCE(sum(a.imposto_recolher), 0), 2) recolher,
           trunc(COALESCE(sum(a.saldo_credor_transportar), 0), 2) transportar
      FROM telva_fis.apuracao_icms a
     WHERE a.tipo = 'P'
       AND a.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
       AND a.data_inicial >= date_trunc('day', p_data_inicial)
       AND a.data_final < date_trunc('month', p_data_final) + INTERVAL '1 month'
  ),
  ajustes AS (
    SELECT COALESCE(sum(CASE WHEN j.tipo_ajuste = '0' THEN j.valor END), 0) debitos,
           COALESCE(sum(CASE WHEN j.tipo_ajuste = '1' THEN j.valor END), 0) estornos_cred,
           COALESCE(sum(CASE WHEN j.tipo_ajuste = '2' THEN j.valor END), 0) creditos,
           COALESCE(sum(CASE WHEN j.tipo_ajuste = '3' THEN j.valor END), 0) estornos_deb,
           COALESCE(sum(CASE WHEN j.tipo_ajuste = '4' THEN j.valor END), 0) deducoes,
           COALESCE(sum(CASE WHEN j.tipo_ajuste = '5' THEN j.valor END), 0) especiais
      FROM telva_fis.efd002_004_ajustes_apuracao('P', p_data_inicial, p_data_final) j
  )
  SELECT t.debitos, 0, j.debitos, t.estornos_cred, t.creditos, 0, j.creditos, t.estornos_deb, t.anterior, t.apurado,
         t.deducoes, t.recolher, t.transportar, j.especiais, j.estornos_cred, j.estornos_deb, j.deducoes
    FROM totais t CROSS JOIN ajustes j
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_apuracao_icms(timestamp, timestamp) TO telva_user;

-- The ICMS-ST settlement of a state in a file of layouts 002 to 004 as E210 gives it and E250
-- pays it: the rows of the state (or of no state) added up,
-- the adjustment items of kinds 0 and 1 as other debits, of kinds 2 and 3 as other credits, of
-- kind 4 as deductions, of kind 5 as special debits apart from the balance, and from layout 004 on
-- the ICMS-ST of the period's returns from the state as the return credits; then the balance, the
-- amount to pay and the credit carried over as the guide computes them. Amounts truncated to the
-- cent.
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_apuracao_icms_st(p_leiaute varchar, p_uf varchar,
                                                                p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (vl_sld_cred_ant_st numeric, vl_devol_st numeric, vl_out_cred_st numeric, vl_retencao_st numeric,
               vl_out_deb_st numeric, vl_sld_dev_ant_st numeric, vl_deducoes_st numeric, vl_icms_recol_st numeric,
               vl_sld_cred_st_transportar numeric, deb_esp_st numeric)
LANGUAGE sql STABLE AS $$
  WITH devolucoes AS (
    SELECT trunc(COALESCE(sum(round(COALESCE(v.valor_icms_st, 0), 2)), 0), 2) valor
      FROM telva_fis.v_nota_entrada_icms v
     WHERE v.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
       AND p_leiaute >= '004'
       AND v.cod_sit NOT IN ('02', '03', '04', '05')
       AND COALESCE(NULLIF(v.uf, ''), p_uf) = p_uf
       AND COALESCE(v.isenta_valor_contabil, 0) <> 1
       AND substr(v.cfop, 1, 4) IN ('1410', '1411', '1414', '1415', '1660', '1661', '1662',
                                    '2410', '2411', '2414', '2415', '2660', '2661', '2662')
       AND greatest(v.data_saida_entrada, v.data_emissao) >= p_data_inicial
       AND greatest(v.data_saida_entrada, v.data_emissao) < p_data_final + INTERVAL '1 day'
  ),
  totais AS (
    SELECT trunc(COALESCE(sum(a.saldo_credor_periodo_anterior), 0), 2) anterior,
           trunc(COALESCE(sum(a.valor_saida), 0), 2) retencao
      FROM telva_fis.apuracao_icms a
     WHERE a.tipo = 'S'
       AND a.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
       AND a.data_inicial = date_trunc('day', p_data_inicial)
       AND a.data_final >= date_trunc('month', p_data_final) + INTERVAL '1 month' - INTERVAL '1 day'
       AND a.data_final < date_trunc('month', p_data_final) + INTERVAL '1 month'
       AND COALESCE(NULLIF(a.uf, ''), p_uf) = p_uf
  ),
  ajustes AS (
    SELECT COALESCE(sum(CASE WHEN j.tipo_ajuste IN ('0', '1') THEN j.valor END), 0) debitos,
           COALESCE(sum(CASE WHEN j.tipo_ajuste IN ('2', '3') THEN j.valor END), 0) creditos,
           COALESCE(sum(CASE WHEN j.tipo_ajuste = '4' THEN j.valor END), 0) deducoes,
           COALESCE(sum(CASE WHEN j.tipo_ajuste = '5' THEN j.valor END), 0) especiais
      FROM telva_fis.efd002_004_ajustes_apuracao('S', p_data_inicial, p_data_final) j
     WHERE COALESCE(NULLIF(j.uf_apuracao, ''), p_uf) = p_uf
  ),
  saldo AS (
    SELECT t.anterior, d.valor devolucoes, j.creditos, t.retencao, j.debitos, j.deducoes, j.especiais,
           t.retencao + j.debitos - (t.anterior + d.valor + j.creditos) saldo
      FROM totais t CROSS JOIN devolucoes d CROSS JOIN ajustes j
  )
  SELECT s.anterior, s.devolucoes, s.creditos, s.retencao, s.debitos, greatest(s.saldo, 0), s.deducoes,
         greatest(greatest(s.saldo, 0) - s.deducoes, 0),
         greatest(-s.saldo, 0) + greatest(s.deducoes - greatest(s.saldo, 0), 0), s.especiais
    FROM saldo s
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_apuracao_icms_st(varchar, varchar, timestamp, timestamp)
  TO telva_user;

-- The obligations of a settlement in a file of layouts 002 to 004, own ICMS (P) as E116 lists
-- them or the ICMS-ST of a state (S) as E250 does, so that they add up to the amount to pay and
-- the special debits of E110 or E210. The settlement row of the kind (for S, of the state or of
-- no state) with the largest amount to pay gives the obligation
-- code, the due date and the revenue code of the amount to pay, when there is one; where it
-- names no code, own ICMS takes the generic 000 and ICMS-ST 002 for the company's own state and
-- 999 for another. Then come the special debits among the adjustment items, one row per due
-- date (the item's, else its settlement's), revenue code (its settlement's, else that row's)
-- and text, under the code of other obligations, 090. Rows without an amount are left out.
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_obrigacoes(p_tipo varchar, p_leiaute varchar, p_uf varchar,
                                                          p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (ordem integer, cod_or varchar, valor numeric, dt_vcto timestamp, cod_rec varchar,
               txt_compl varchar)
LANGUAGE sql STABLE AS $$
  WITH principal AS (
    SELECT a.*
      FROM telva_fis.apuracao_icms a
     WHERE a.tipo = p_tipo
       AND a.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
       AND CASE WHEN p_tipo = 'S'
                THEN a.data_inicial = date_trunc('day', p_data_inicial)
                     AND a.data_final >= date_trunc('month', p_data_final) + INTERVAL '1 month' - INTERVAL '1 day'
                     AND COALESCE(NULLIF(a.uf, ''), p_uf) = p_uf
                ELSE a.data_inicial >= date_trunc('day', p_data_inicial) END
       AND a.data_final < date_trunc('month', p_data_final) + INTERVAL '1 month'
     ORDER BY a.imposto_recolher DESC, a.id_apuracao_icms
     LIMIT 1
  ),
  devido AS (
    SELECT t.vl_icms_recolher valor FROM telva_fis.efd002_004_apuracao_icms(p_data_inicial, p_data_final) t
     WHERE p_tipo = 'P'
    UNION ALL
    SELECT t.vl_icms_recol_st FROM telva_fis.efd002_004_apuracao_icms_st(p_leiaute, p_uf, p_data_inicial, p_data_final) t
     WHERE p_tipo = 'S'
  ),
  obrigacoes AS (
    SELECT 1 ordem,
           CAST(COALESCE(NULLIF(trim(o.codigo_obrigacao), ''),
                         CASE WHEN p_tipo = 'P' THEN '000'
                              WHEN EXISTS (SELECT 1 FROM telva_fis.empresa e
                                            WHERE e.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c
                                                                        WHERE c.chave = 1)
                                              AND e.uf = p_uf)
                              THEN '002' ELSE '999' END) AS varchar) cod_or,
           t.valor, p.data_vencimento_recolher dt_vcto, CAST(NULLIF(trim(p.codigo_receita_efd), '') AS varchar) cod_rec,
           CAST(NULL AS varchar) txt_compl
      FROM devido t
      LEFT JOIN principal p ON true
      LEFT JOIN telva_fis.tabela_obrigacao_icms o ON o.id_tabela_obrigacao_icms = p.id_tabela_obrigacao_icms
     WHERE t.valor > 0
    UNION ALL
    SELECT 2, CAST('090' AS varchar), sum(j.valor), j.data_vencimento,
           CAST(COALESCE(NULLIF(trim(a.codigo_receita_efd), ''), NULLIF(trim(p.codigo_receita_efd), '')) AS varchar),
           CAST(NULLIF(j.descricao, '') AS varchar)
      FROM telva_fis.efd002_004_ajustes_apuracao(p_tipo, p_data_inicial, p_data_final) j
      JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = j.id_apuracao_icms
      LEFT JOIN principal p ON true
     WHERE j.tipo_ajuste = '5'
       AND (p_tipo = 'P' OR COALESCE(NULLIF(j.uf_apuracao, ''), p_uf) = p_uf)
     GROUP BY j.data_vencimento,
              COALESCE(NULLIF(trim(a.codigo_receita_efd), ''), NULLIF(trim(p.codigo_receita_efd), '')), j.descricao
  )
  SELECT o.ordem, o.cod_or, o.valor, o.dt_vcto, o.cod_rec, o.txt_compl FROM obrigacoes o WHERE o.valor > 0
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_obrigacoes(varchar, varchar, varchar, timestamp, timestamp)
  TO telva_user;

-- The IPI settlements that a file of layouts 002 to 004 sums: those of the file's companies
-- (scratch-list key 1) whose settlement runs from the period's first day to the last day of its
-- end month.
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_apuracoes_ipi(p_data_inicial timestamp, p_data_final timestamp)
RETURNS SETOF telva_fis.apuracao_ipi
LANGUAGE sql STABLE AS $$
  SELECT p.*
    FROM telva_fis.apuracao_ipi p
    JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = p.id_apuracao_ipi
   WHERE p.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
     AND a.data_inicial = date_trunc('day', p_data_inicial)
     AND date_trunc('day', a.data_final)
         = date_trunc('month', p_data_final) + INTERVAL '1 month' - INTERVAL '1 day'
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_apuracoes_ipi(timestamp, timestamp) TO telva_user;

-- The adjustments of those IPI settlements (telva_fis.efd_ajustes_ipi), as E530 lists them and
-- E520 sums them by IND_AJ.
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_ajustes_ipi(p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (ind_aj varchar, valor numeric, cod_aj varchar, descricao varchar, id_apuracao_ipi numeric,
               ordem numeric)
LANGUAGE sql STABLE AS $$
  SELECT a.ind_aj, a.valor, a.cod_aj, a.descricao, p.id_apuracao_ipi, a.ordem
    FROM telva_fis.efd002_004_apuracoes_ipi(p_data_inicial, p_data_final) p
   CROSS JOIN LATERAL telva_fis.efd_ajustes_ipi(p.id_apuracao_ipi) a
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_ajustes_ipi(timestamp, timestamp) TO telva_user;
