/* The adjustment items of the settlement (a principal one; histories shown in the GIA) listed
   one by one. From layout 016 on: the manual items; the automatic ones that the settlement's
   options send here (returns of exits as credit reversals or as debits, the credits of the
   exits); before 016 every item of the three kinds. Besides, the FEEF debits of the states
   whose FEEF is not information of E115 (manual ones only from 016 on). The selections do not
   overlap; the item key takes its documents and additional information under its line. */
WITH it AS (
  SELECT i.id_apuracao_icms_item, i.codigo_ajuste, i.valor, i.observacao, COALESCE(NULLIF(i.origem, ''), 'M') origem,
         COALESCE(i.automatico, 0) automatico, h.tipo, h.estorno, h.descricao, e.uf uf_empresa,
         COALESCE(api.devolucao_saida_e111, 0) dev_e111, COALESCE(api.devolucao_saida_credito_e110, 0) dev_credito_e110,
         COALESCE(api.saida_registro_e111, 0) saida_e111
    FROM telva_fis.apuracao_icms api
    JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
    JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = api.id_apuracao_icms
    JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
   WHERE api.id_apuracao_icms = :id_apuracao_icms AND api.tipo = 'P' AND h.efd_gia = 1
),
escolhidos AS (
  SELECT 1 selecao, it.* FROM it
   WHERE it.origem NOT IN ('F', 'U') AND it.tipo IN ('C', 'D', 'E')
     AND (it.automatico = 0 OR CAST(:leiaute AS varchar) < '016')
  UNION ALL
  SELECT 2, it.* FROM it
   WHERE CAST(:leiaute AS varchar) >= '016' AND it.origem NOT IN ('F', 'U') AND it.automatico = 1
     AND it.dev_e111 = 1 AND it.dev_credito_e110 = 1 AND it.estorno = 1 AND it.tipo = 'C'
  UNION ALL
  SELECT 3, it.* FROM it
   WHERE CAST(:leiaute AS varchar) >= '016' AND it.origem NOT IN ('F', 'U') AND it.automatico = 1
     AND it.dev_e111 = 1 AND it.dev_credito_e110 = 0 AND it.estorno = 0 AND it.tipo = 'D'
  UNION ALL
  SELECT 4, it.* FROM it
   WHERE CAST(:leiaute AS varchar) >= '016' AND it.origem NOT IN ('F', 'U') AND it.automatico = 1
     AND it.saida_e111 = 1 AND it.estorno = 0 AND it.tipo = 'C'
  UNION ALL
  SELECT 5, it.* FROM it
   WHERE it.origem = 'F' AND it.tipo = 'D' AND it.estorno = 0
     AND (it.automatico = 0 OR CAST(:leiaute AS varchar) < '016')
     AND it.uf_empresa NOT IN ('BA', 'PB', 'AL', 'GO', 'MG', 'TO', 'AC', 'AP', 'AM', 'DF', 'MT', 'PR', 'RJ', 'RS')
)
SELECT /*PRG# 8819*/ 'E111' reg,
       trim(e.codigo_ajuste) cod_aj_apur,
       COALESCE(NULLIF(trim(CASE WHEN e.origem = 'F' THEN e.observacao ELSE e.descricao END), ''), ' ') descr_compl_aj,
       e.valor vl_aj_apur,
       e.id_apuracao_icms_item
  FROM escolhidos e
 ORDER BY e.selecao, e.id_apuracao_icms_item
