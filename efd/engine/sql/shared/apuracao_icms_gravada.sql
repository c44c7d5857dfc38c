-- The CTE gravada: the own-ICMS settlement :id_apuracao_icms (a principal one) as it was stored,
-- the totals and balances that E110 writes, added to a row of zeros, so that a missing
-- settlement row gives zeros.
gravada AS (
  SELECT sum(COALESCE(g.valor_saida, 0)) vl_tot_debitos, sum(COALESCE(g.estorno_credito, 0)) vl_estornos_cred,
         sum(COALESCE(g.valor_entrada, 0)) vl_tot_creditos, sum(COALESCE(g.estorno_debito, 0)) vl_estornos_deb,
         sum(COALESCE(g.saldo_credor_periodo_anterior, 0)) vl_sld_credor_ant,
         sum(COALESCE(g.saldo_devedor, 0)) vl_sld_apurado, sum(COALESCE(g.deducao, 0)) vl_tot_ded,
         sum(COALESCE(g.imposto_recolher, 0)) vl_icms_recolher,
         sum(COALESCE(g.saldo_credor_transportar, 0)) vl_sld_credor_transportar
    FROM (SELECT api.valor_saida, api.estorno_credito, api.valor_entrada, api.estorno_debito,
                 api.saldo_credor_periodo_anterior, api.saldo_devedor, api.deducao, api.imposto_recolher,
                 api.saldo_credor_transportar
            FROM telva_fis.apuracao_icms api
           WHERE api.id_apuracao_icms = :id_apuracao_icms AND api.tipo = 'P'
          UNION ALL
          SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0) g
)
