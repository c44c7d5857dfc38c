/* Another partial settlement of the company (whatever its principal) whose period shares a day
   with the partials; the principal itself is no partial and never counts. */
SELECT a.id_apuracao_icms
  FROM telva_fis.apuracao_icms a
 WHERE a.codigo_empresa = :codigo_empresa
   AND a.tipo = 'P'
   AND a.id_apuracao_icms <> :id_apuracao_icms
   AND EXISTS (SELECT 1 FROM telva_fis.relacionamento_apuracao_icms r
                WHERE r.id_apuracao_icms_parcial = a.id_apuracao_icms)
   AND (CAST(:data_inicial AS timestamp) BETWEEN a.data_inicial AND a.data_final
        OR CAST(:data_final AS timestamp) BETWEEN a.data_inicial AND a.data_final
        OR a.data_inicial BETWEEN CAST(:data_inicial AS timestamp) AND CAST(:data_final AS timestamp)
        OR a.data_final BETWEEN CAST(:data_inicial AS timestamp) AND CAST(:data_final AS timestamp))
 LIMIT 1
