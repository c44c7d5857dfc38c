/* The ICMS-ST figures of the settlement book: one section per state row of the settlement, its
   sums those of the summary (resumo_icms_st). The book prints the returns on a line of their
   own, after a subtotal that leaves them out, and floors the balances at 0. */
#include linhas_icms_st
SELECT s.id_apuracao_icms, s.id_apuracao_icms_st, s.uf, s.codigo_receita_efd, s.id_tabela_obrigacao_icms,
       s.data_vencimento_recolher, e.razao_social, e.cgc,
       regexp_replace(COALESCE(e.inscricao_estadual, ''), '[.\-/\\;[:space:]]', '', 'g') AS inscricao_estadual,
       upper(current_user) AS usuario,
       s.valor_imposto_icms_debito, s.valor_imposto_icms_credito, s.saldo_credor_icms,
       s.devolucao_icms AS valor_devolucao_icms, s.outros_debitos_icms, s.estornos_credito_icms, s.outros_credito_icms,
       s.estornos_debito_icms, s.deducao_icms, s.subtotal_icms - s.devolucao_icms AS subtotal_icms,
       s.total_debito_imposto_icms, s.total_credito_imposto_icms,
       GREATEST(s.imposto_recolher, 0) AS saldo_devedor_icms,
       GREATEST(s.imposto_recolher - s.deducao_icms, 0) AS imposto_recolher_icms,
       abs(LEAST(s.imposto_recolher - s.deducao_icms, 0)) AS saldocr_trans_seguinte_icms
  FROM saldo s
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = s.id_apuracao_icms
  JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
 ORDER BY s.uf
