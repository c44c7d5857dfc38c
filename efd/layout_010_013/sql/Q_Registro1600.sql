/* The card payments of the company's coupons of the period (issued or denied outside contingency)
   per operator entity: credit and debit totals by the fee's kind; up to layout 012 only the
   payments whose own operator is the fee's. The operator is named by its entity id, the code
   0150 lists (the block 0 pass puts it there). */
SELECT /*PRG# 8819*/ '1600' reg,
       CAST(e.id_entidade AS varchar) cod_part,
       COALESCE(sum(CASE WHEN t.tipo_credito_debito = 'C' THEN r.valor END), 0) tot_credito,
       COALESCE(sum(CASE WHEN t.tipo_credito_debito = 'D' THEN r.valor END), 0) tot_debito,
       e.id_entidade
  FROM telva_pdv.cupom c
  JOIN telva_pdv.cupom_recebimento r ON r.id_cupom = c.id_cupom AND r.id_cartao_tarifa IS NOT NULL
  JOIN telva_pdv.cartao_tarifa t ON t.id_cartao_tarifa = r.id_cartao_tarifa
  JOIN telva_pdv.cartao_operadora o ON o.id_cartao_operadora = t.id_cartao_operadora
  LEFT JOIN telva_ven.entidade e ON e.id_entidade = o.id_entidade
 WHERE c.codigo_empresa = :codigo_empresa
   AND c.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND c.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   AND (c.situacao = 'A' OR (c.situacao = 'D' AND COALESCE(c.tipo_emissao_nfce, 0) <> 1))
   AND (CAST(:leiaute AS varchar) >= '013' OR r.id_cartao_operadora = t.id_cartao_operadora)
 GROUP BY e.id_entidade
