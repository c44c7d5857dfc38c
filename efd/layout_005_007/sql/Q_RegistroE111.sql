/* The adjustment entries of the settlement, of every history kind, by history. The adjustment
   code is the company's state and the six digits that the history's kind and reversal name
   (debit, credit reversal, credit, debit reversal, deduction and its reversal), none for any
   other pair: a line without its code is one the validator rejects. */
SELECT /*PRG# 8819*/ 'E111' reg,
       COALESCE(trim(e.uf || CASE WHEN h.tipo = 'D' AND h.estorno = 0 THEN '009999'
                                  WHEN h.tipo = 'C' AND h.estorno = 1 THEN '019999'
                                  WHEN h.tipo = 'C' AND h.estorno = 0 THEN '029999'
                                  WHEN h.tipo = 'D' AND h.estorno = 1 THEN '039999'
                                  WHEN h.tipo = 'E' AND h.estorno = 0 THEN '049999'
                                  WHEN h.tipo = 'E' AND h.estorno = 1 THEN '149999' END),
                ' ') cod_aj_apur,
       COALESCE(NULLIF(trim(h.descricao), ''), ' ') descr_compl_aj,
       i.valor vl_aj_apur
  FROM telva_fis.apuracao_icms api
  JOIN telva_fis.empresa e ON e.codigo_empresa = api.codigo_empresa
  JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = api.id_apuracao_icms
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE api.id_apuracao_icms = :id_apuracao_icms AND api.tipo = 'P'
 ORDER BY i.id_historico_icms, i.id_apuracao_icms_item
