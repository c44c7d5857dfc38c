/* The cancelled notes of the period whose numbers fall in the summary's range. */
SELECT DISTINCT /*PRG# 8819*/ 'C310' reg,
       CAST(v.documento AS varchar) num_doc_canc,
       v.documento
  FROM telva_fis.efd002_004_vendas_modelo02(:data_inicial, :data_final) v
 WHERE v.cod_sit = '02'
   AND v.documento BETWEEN :doc_inicial AND :doc_final
 ORDER BY v.documento
