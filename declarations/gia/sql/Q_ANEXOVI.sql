/*PRG# 9138*/
-- Mato Grosso, annex VI: other credits of the settlement per month and adjustment code.
SELECT ' <ANEXOVI>' AS campo_00,
       '  <mesReferencia>' || to_char(date_trunc('month', a.data_inicial), 'MM') || '</mesReferencia>' AS campo_01,
       '  <codgEspecfOutrosCreditos>' || telva_fis.gia_codigo_subitem(h.codigo_subitem, 'ANEXOVI', 'codgEspecfOutrosCreditos') || '</codgEspecfOutrosCreditos>' AS campo_02,
       '  <valrEspecfOutrosCreditos>' || telva_fis.gia_decimal(sum(i.valor), 'ANEXOVI', 'valrEspecfOutrosCreditos', 12) || '</valrEspecfOutrosCreditos>' AS campo_03,
       ' </ANEXOVI>' AS campo_04
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms AND i.valor > 0
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms AND h.tipo = 'C' AND h.estorno = 0
 WHERE a.codigo_empresa = :codigo_empresa
   AND a.data_inicial = :data_inicial AND a.data_final = :data_final
/*GIA0210(R) AND h.efd_gia = 1 AND COALESCE(h.dief, 0) = 0 GIA0210(R)*/
 GROUP BY date_trunc('month', a.data_inicial), h.codigo_subitem
 ORDER BY 2, 3
