-- Layout 017 writes no CAT 66 adjustment under the documents, while the settlement that took
-- them (id_apuracao_icms) counts those that move its balance: there they are settlement
-- adjustments (E111, summed by E110), under the generic code of other debits or other credits
-- of the code's state, as the effect of their document code gives (3rd character 3 to 5 a debit,
-- 0 to 2 a credit; 4th character of the own ICMS, 0 or 3 to 8: the settlement's estornos are
-- its own columns), with the document's code and text as the complement. Per document and
-- code, truncated to the cent as layout 018's document lines carry them. Columns: cod_aj_apur,
-- descr_compl_aj, valor, id_nota_fiscal (the document that E113 names under the line).
SELECT substr(x.cod_ajuste, 1, 2) || '0'
       || CASE WHEN substr(x.cod_ajuste, 3, 1) IN ('3', '4', '5') THEN '0' ELSE '2' END || '9999' cod_aj_apur,
       CAST(trim(x.cod_ajuste) || ' - ' || COALESCE(NULLIF(trim(x.decricao), ''), 'CAT 66') AS varchar) descr_compl_aj,
       trunc(sum(COALESCE(x.valor_icms, 0)), 2) valor,
       x.id_nota_fiscal
  FROM telva_nfe.nota_fiscal_ajuste x
 WHERE x.tipo_ajuste = 'PC'
   AND x.id_apuracao_icms = :id_apuracao_icms
   AND CAST(:leiaute AS varchar) = '017'
   AND substr(x.cod_ajuste, 3, 1) IN ('0', '1', '2', '3', '4', '5')
   AND substr(x.cod_ajuste, 4, 1) IN ('0', '3', '4', '5', '6', '7', '8')
 GROUP BY x.id_nota_fiscal, x.cod_ajuste, x.decricao
