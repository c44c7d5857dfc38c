/* The adjustment entries of the settlement (a principal one; histories shown in the GIA) that
   the file lists one by one: manual entries; automatic ones of the kinds the options send here
   (returns of exits with presumed credit, the own presumed credit of the exits, the reversal on
   purchased live cattle, the DIFAL entries); and the manual FEEF debits of the states whose
   FEEF is not information of E115. An entry that more than one rule selects is listed once;
   the entry key takes its documents and additional information (E112, E113) under its line. */
WITH a AS (
  SELECT api.*, e.uf uf_empresa
    FROM telva_fis.apuracao_icms api
    JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
   WHERE api.id_apuracao_icms = :id_apuracao_icms AND api.tipo = 'P'
),
it AS (
  SELECT i.id_apuracao_icms_item, i.codigo_ajuste, i.valor, i.observacao, COALESCE(NULLIF(i.origem, ''), 'M') origem,
         COALESCE(i.automatico, 0) automatico, i.tipo_ajuste, h.tipo, h.estorno, COALESCE(h.extra_apuracao, 0) extra,
         h.descricao, COALESCE(a.devolucao_saida_e111, 0) dev_e111,
         COALESCE(a.devolucao_saida_credito_e110, 0) dev_credito_e110, COALESCE(a.saida_registro_e111, 0) saida_e111,
         a.uf_empresa
    FROM a
    JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms
    JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
   WHERE h.efd_gia = 1
),
escolhidos AS (
  SELECT it.* FROM it
   WHERE it.origem NOT IN ('F', 'U', 'I') AND it.tipo IN ('C', 'D', 'E')
     AND (it.automatico = 0
          OR (it.automatico = 1 AND it.tipo_ajuste IN ('DI', 'EC', 'RE', 'EP'))
          OR (it.automatico = 1 AND it.tipo_ajuste = 'DA' AND it.extra = 0))
  UNION
  SELECT it.* FROM it
   WHERE it.origem NOT IN ('F', 'U', 'I') AND it.automatico = 1
     AND COALESCE(NULLIF(it.tipo_ajuste, ''), 'CP') NOT IN ('DA', 'EG')
     AND ((it.dev_e111 = 1 AND it.dev_credito_e110 = 1 AND it.tipo = 'C' AND it.estorno = 1)
          OR (it.dev_e111 = 1 AND it.dev_credito_e110 = 0 AND it.tipo = 'D' AND it.estorno = 0)
          OR (it.saida_e111 = 1 AND it.tipo = 'C' AND it.estorno = 0))
  UNION
  SELECT it.* FROM it
   WHERE it.origem NOT IN ('F', 'U', 'I') AND it.automatico = 1 AND it.tipo_ajuste = 'EG'
     AND it.tipo = 'C' AND it.estorno = 1
  UNION
  SELECT it.* FROM it
   WHERE it.origem = 'F' AND it.automatico = 0 AND it.tipo = 'D' AND it.estorno = 0
     AND it.uf_empresa NOT IN ('BA', 'PB', 'AL', 'GO', 'MG', 'TO', 'AC', 'AP', 'AM', 'DF', 'MT', 'PR', 'RJ', 'RS')
)
SELECT /*PRG# 8819*/ 'E111' reg,
       trim(e.codigo_ajuste) cod_aj_apur,
       COALESCE(NULLIF(trim(CASE WHEN e.origem = 'F' THEN e.observacao ELSE e.descricao END), ''), ' ') descr_compl_aj,
       replace(to_char(e.valor, 'FM9999999999999990.00'), '.', ',') vl_aj_apur,
       e.id_apuracao_icms_item
  FROM escolhidos e
 ORDER BY e.id_apuracao_icms_item
