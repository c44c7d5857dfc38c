/* Card sales of layouts 015 and 014: the card receipts of the company's coupons valid in the
   period, per card operator, as credit and debit. */
SELECT /*PRG# 8819*/ '1600' reg,
       COALESCE(CAST(r.id_entidade_operadora AS varchar), ' ') cod_part,
       sum(CASE WHEN r.tipo_credito_debito = 'C' THEN COALESCE(r.valor, 0) ELSE 0 END) tot_credito,
       sum(CASE WHEN r.tipo_credito_debito = 'D' THEN COALESCE(r.valor, 0) ELSE 0 END) tot_debito,
       r.id_entidade_operadora cod_part_numero
  FROM telva_pdv.cupom c
  JOIN telva_pdv.cupom_recebimento r ON r.id_cupom = c.id_cupom AND r.taxa_cartao IS NOT NULL
 WHERE c.codigo_empresa = :codigo_empresa
   AND c.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND c.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   AND (c.situacao = 'A' OR (c.situacao = 'D' AND COALESCE(c.tipo_emissao_nfce, 0) <> 1))
 GROUP BY r.id_entidade_operadora
 ORDER BY r.id_entidade_operadora
