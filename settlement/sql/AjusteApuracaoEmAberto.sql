/* Closed settlements among the one that owns the entries of a list: the parent row itself (ICMS, FEEF,
   IPI), the settlement of an ICMS-ST row or of a DIFAL/FCP row. */
SELECT count(*) FROM telva_fis.apuracao_icms a
 WHERE a.id_apuracao_icms = CASE CAST(:FAMILIA AS varchar)
         WHEN 'ST' THEN (SELECT s.id_apuracao_icms FROM telva_fis.apuracao_icms_st s
                          WHERE s.id_apuracao_icms_st = :ID_APURACAO)
         WHEN 'DIFAL' THEN (SELECT d.id_apuracao_icms FROM telva_fis.apuracao_difal d
                             WHERE d.id_apuracao_difal = :ID_APURACAO)
         ELSE :ID_APURACAO END
   AND a.codigo_empresa = :CODIGO_EMPRESA
   AND a.usuario_fechamento IS NOT NULL AND a.data_fechamento IS NOT NULL
