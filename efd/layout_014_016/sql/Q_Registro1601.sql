/* Card and intermediary sales of layout 016: the card receipts of the coupons of the CNPJ of the
   company, valid in the period, per card operator and intermediary (the entity whose CNPJ is
   the coupon's intermediary). */
WITH vendas AS (
  SELECT r.id_entidade_operadora cod_part,
         (SELECT en.id_entidade FROM telva_ven.entidade en
           WHERE NULLIF(c.cnpj_intermediador, '') IS NOT NULL
             AND telva.so_numero(CAST(en.cpf_cnpj AS varchar)) = telva.so_numero(CAST(c.cnpj_intermediador AS varchar)))
           cod_part2,
         r.valor
    FROM telva_pdv.cupom c
    JOIN telva_pdv.cupom_recebimento r ON r.id_cupom = c.id_cupom AND r.taxa_cartao IS NOT NULL
   WHERE c.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND c.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND c.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND (c.situacao = 'A' OR (c.situacao = 'D' AND COALESCE(c.tipo_emissao_nfce, 0) <> 1))
)
SELECT /*PRG# 8819*/ '1601' reg,
       COALESCE(CAST(v.cod_part AS varchar), ' ') cod_part,
       COALESCE(CAST(v.cod_part2 AS varchar), ' ') cod_part2,
       sum(COALESCE(v.valor, 0)) tot_venda,
       0 tot_iss,
       sum(COALESCE(v.valor, 0)) tot_venda_geral,
       v.cod_part cod_part_numero,
       v.cod_part2 cod_part2_numero
  FROM vendas v
 GROUP BY v.cod_part, v.cod_part2
 ORDER BY v.cod_part, v.cod_part2
