/* The adjustment items of the same settlements, by history: the code is the company's state and
   the generic item of the kind of adjustment. */
SELECT /*PRG# 8819*/ 'E111' reg,
       CASE WHEN h.tipo = 'D' AND h.estorno = 0 THEN e.uf || '009999'
            WHEN h.tipo = 'C' AND h.estorno = 1 THEN e.uf || '019999'
            WHEN h.tipo = 'C' AND h.estorno = 0 THEN e.uf || '029999'
            WHEN h.tipo = 'D' AND h.estorno = 1 THEN e.uf || '039999'
            -- A deduction: the generic item of its kind, where an empty code would have the file refused.
            WHEN h.tipo = 'E' THEN e.uf || '049999' END cod_aj_apur,
       trim(h.descricao) descr_compl_aj,
       replace(to_char(trunc(COALESCE(i.valor, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_aj_apur
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
  JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE a.tipo = 'P'
   AND a.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
   AND a.data_inicial >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND a.data_final < date_trunc('month', CAST(:data_final AS timestamp)) + INTERVAL '1 month'
 ORDER BY h.id_historico_icms, i.id_apuracao_icms_item
