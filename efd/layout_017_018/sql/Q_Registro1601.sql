/* Card and payment-intermediary sales: (a) the card receipts of the NFC-e coupons of the companies
   of the file that ask for the register, per card operator and intermediary; (b) the credit bank
   movements of the histories the company lists, of the origins it enables, per agency (the digits of
   its CNPJ as the participant), positive totals only; layout 017 takes the receivables (origin 'R')
   alone, whatever the company enables, and writes an agency with a zero total too. TOT_ISS and
   TOT_OUTROS are zero: the totals are sales within the ICMS. */
WITH empresas AS (
  SELECT e.codigo_empresa, e.mov_manuais_1601, e.mov_receber_1601, e.mov_contra_partida_1601, e.mov_extrato_1601
    FROM telva_fis.empresa e
   WHERE e.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
     AND e.gerar_registro_1601 = 1
),
cartoes AS (
  SELECT r.id_entidade_operadora cod_part,
         (SELECT min(en.id_entidade) FROM telva_ven.entidade en
           WHERE NULLIF(c.cnpj_intermediador, '') IS NOT NULL
             AND telva.so_numero(CAST(en.cpf_cnpj AS varchar)) = telva.so_numero(CAST(c.cnpj_intermediador AS varchar))) cod_part2,
         r.valor
    FROM telva_pdv.cupom c
    JOIN empresas e ON e.codigo_empresa = c.codigo_empresa
    JOIN telva_pdv.cupom_recebimento r ON r.id_cupom = c.id_cupom AND r.taxa_cartao IS NOT NULL
   WHERE c.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND c.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND (c.situacao = 'A' OR (c.situacao = 'D' AND COALESCE(c.tipo_emissao_nfce, 0) <> 1))
),
bancos AS (
  SELECT CAST(telva.so_numero(CAST(ag.cnpj AS varchar)) AS numeric) cod_part,
         sum(m.valor_titulos + CASE WHEN m.origem = 'R' THEN 0 ELSE m.valor END) valor
    FROM telva_fin.movimento_bancario m
    JOIN empresas e ON e.codigo_empresa = m.codigo_empresa
    JOIN telva_fis.empresa_historico_bancario_efd h
      ON h.codigo_empresa = m.codigo_empresa AND h.id_historico_bancario = m.id_historico_bancario
    JOIN telva_fin.agencia ag ON ag.id_agencia = m.id_agencia
   WHERE m.tipo = 'C'
     AND m.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND m.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND CASE WHEN CAST(:leiaute AS varchar) = '017' THEN m.origem = 'R'
              ELSE (m.origem = 'B' AND e.mov_manuais_1601 = 1) OR (m.origem = 'R' AND e.mov_receber_1601 = 1)
                   OR (m.origem = 'O' AND e.mov_contra_partida_1601 = 1) OR (m.origem = 'C' AND e.mov_extrato_1601 = 1)
         END
     AND NULLIF(telva.so_numero(CAST(ag.cnpj AS varchar)), '') IS NOT NULL
   GROUP BY 1
  HAVING CAST(:leiaute AS varchar) = '017' OR sum(m.valor_titulos + CASE WHEN m.origem = 'R' THEN 0 ELSE m.valor END) > 0
),
linhas AS (
  SELECT c.cod_part, c.cod_part2, sum(c.valor) valor FROM cartoes c GROUP BY c.cod_part, c.cod_part2
  UNION ALL
  SELECT b.cod_part, NULL, b.valor FROM bancos b
)
SELECT /*PRG# 8819*/ '1601' reg,
       CAST(l.cod_part AS varchar) cod_part_ip,
       COALESCE(CAST(l.cod_part2 AS varchar), '') cod_part_it,
       replace(telva_fis.efd_mascara(trunc(l.valor, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') tot_vs,
       '0,00' tot_iss,
       '0,00' tot_outros,
       l.cod_part, l.cod_part2
  FROM linhas l
 WHERE l.cod_part IS NOT NULL
 ORDER BY l.cod_part, l.cod_part2
