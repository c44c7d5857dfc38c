/* Rows of TIPO P of the company overlapping the period, other than the row itself and the
   partials linked to it (0 leaves none out). */
SELECT /*PRG# 8794*/ 1
  FROM telva_fis.apuracao_icms a
 WHERE (:data_inicial BETWEEN a.data_inicial AND a.data_final
        OR :data_final BETWEEN a.data_inicial AND a.data_final
        OR a.data_inicial BETWEEN :data_inicial AND :data_final
        OR a.data_final BETWEEN :data_inicial AND :data_final)
   AND a.codigo_empresa = :codigo_empresa
   AND a.tipo = 'P'
   AND a.id_apuracao_icms <> :id_ignorar
   AND a.id_apuracao_icms NOT IN (SELECT r.id_apuracao_icms_parcial
                                    FROM telva_fis.relacionamento_apuracao_icms r
                                   WHERE r.id_apuracao_icms_principal = :id_ignorar)
