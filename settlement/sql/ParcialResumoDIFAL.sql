/* One row per DIFAL row of a partial settlement (whatever its origin), with its items summed by
   kind; the balance is computed here from the rows values, not reduced by the deductions. The
   figures are those of an ICMS-ST row, DIFAL columns in place of the ICMS-ST ones. */
WITH linhas AS (
  SELECT d.id_apuracao_icms, d.id_apuracao_difal AS id_apuracao_icms_st, d.uf, d.codigo_receita_efd,
         d.id_tabela_obrigacao_icms, d.data_vencimento_recolher, d.valor_saida_difal AS valor_saida,
         d.valor_entrada_difal AS valor_entrada, d.saldo_credor_periodo_anterior,
         d.valor_devolucao_difal AS valor_devolucao_icms_st
    FROM telva_fis.apuracao_difal d
   WHERE d.id_apuracao_icms = :p_id_apuracao_icms),
itens AS (SELECT i.id_apuracao_difal AS id_apuracao_icms_st, i.valor, i.id_historico_icms FROM telva_fis.apuracao_difal_item i),
#include resumo_icms_st
SELECT s.*,
       CASE WHEN imposto_recolher > 0 THEN imposto_recolher ELSE 0 END AS imposto_recolher_difal,
       CASE WHEN imposto_recolher > 0 THEN imposto_recolher ELSE 0 END AS saldo_devedor_difal,
       CASE WHEN imposto_recolher > 0 THEN 0 ELSE abs(imposto_recolher) END AS saldocr_trans_seguinte_difal
  FROM saldo AS s(id_apuracao_icms, id_apuracao_difal, uf, codigo_receita_efd, id_tabela_obrigacao_icms,
                  data_vencimento_recolher, valor_imposto_difal_debito, valor_imposto_difal_credito, saldo_credor_difal,
                  devolucao_difal, outros_debitos_difal, estornos_credito_difal, estornos_debito_difal,
                  outros_credito_difal, deducao_difal, total_debito_imposto_difal, subtotal_difal,
                  total_credito_imposto_difal, imposto_recolher)
 ORDER BY uf
