/* Import declarations of an entry document with PIS or COFINS on the import. */
SELECT /*PRG# 8819*/ 'C120' reg,
       CAST(COALESCE(e.tipo_di, 0) AS varchar) cod_doc_imp,
       COALESCE(NULLIF(e.numero_di, ''), ' ') num_doc_imp,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(e.valor_pis, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') pis_imp,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(e.valor_cofins, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') cofins_imp,
       sum(CAST(NULLIF(telva.so_numero(e.numero_acdraw), '') AS numeric)) num_acdraw
  FROM telva_fis.v_nota_entrada_icms e
 WHERE e.id_nota_fiscal = :id_nota_fiscal
   AND e.importacao = 1
   AND COALESCE(e.valor_pis, 0) + COALESCE(e.valor_cofins, 0) > 0
 GROUP BY e.tipo_di, e.numero_di
 ORDER BY e.tipo_di, e.numero_di
