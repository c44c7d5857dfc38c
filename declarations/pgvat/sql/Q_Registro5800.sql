/*PRG# 8819*/
WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa),
     grupo AS (SELECT e.codigo_empresa FROM telva_fis.empresa e, emp
                WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual))
SELECT '5800' AS reg, telva_fis.efd_decimal(trunc(COALESCE(i.valor, 0), 2), 2) AS vl_cred, h.descricao_fundamentacao_legal
  FROM telva_fis.apuracao_icms_item i
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = i.id_apuracao_icms
 WHERE i.id_apuracao_icms = :id_apuracao_icms AND h.tipo = 'C'
   AND a.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
 ORDER BY i.id_apuracao_icms_item
