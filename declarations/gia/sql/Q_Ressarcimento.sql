/*PRG# 9109*/
-- Records 25 to 28: the reimbursement rows of the current record 20. The registration of 25 to
-- 27 fills its 12 digits with zeros on the left: the record keeps its width.
SELECT substr(r.tipo_tabela, 2, 2) AS tipo_tabela,
       CASE WHEN r.tipo_tabela = 'Q28' THEN rpad(COALESCE(r.codigo_autorizacao, ''), 12)
            ELSE telva_fis.campo_digitos(COALESCE(CAST(NULLIF(telva.so_numero(replace(COALESCE(r.ie, ''), '.', '')), '') AS numeric), 0),
                                         12, substr(r.tipo_tabela, 2, 2), 'IE') END AS ie,
       CASE WHEN r.tipo_tabela = 'Q28' THEN '' ELSE telva_fis.campo_digitos(COALESCE(r.nota_fiscal, 0), 6, substr(r.tipo_tabela, 2, 2), 'NOTAFISCAL') END AS nota_fiscal,
       telva_fis.gia_valor(r.valor, substr(r.tipo_tabela, 2, 2), 'VALOR') AS valor
  FROM telva_fis.ressarcimento r
/*GIA(I)*/
 WHERE r.id_apuracao_icms_item = :id_apuracao_icms_item
 ORDER BY r.tipo_tabela, r.ie, r.nota_fiscal, r.codigo_autorizacao
/*GIA(F)*/
/*GIA0210(R)
  JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms_item = r.id_apuracao_icms_item
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = i.id_apuracao_icms
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE a.codigo_empresa = ::codigo_empresa
   AND a.data_inicial = ::data_inicial AND a.data_final = ::data_final
   AND i.valor > 0 AND h.efd_gia = 1 AND COALESCE(h.dief, 0) = 0
   AND telva_fis.gia_codigo_subitem(h.codigo_subitem, '20', 'CODIGO_SUBITEM') = ::P_CODIGO_SUBITEM
   AND CASE a.tipo WHEN 'S' THEN '1' ELSE '0' END = ::PROPRIA_OU_ST
 ORDER BY telva_fis.gia_codigo_subitem(h.codigo_subitem, '20', 'CODIGO_SUBITEM'), r.tipo_tabela, r.codigo_autorizacao, r.ie, r.nota_fiscal
GIA0210(R)*/
