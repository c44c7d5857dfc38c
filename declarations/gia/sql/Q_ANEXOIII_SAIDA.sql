/*PRG# 9137*/
-- Mato Grosso, annex III: interstate exits per partner state, to non-contributors and contributors.
SELECT '  <SAIDAS>' AS campo_00,
       '   <codgUfExtendida>' || COALESCE(CAST(x.codigo_uf_gia AS varchar), '') || '</codgUfExtendida>' AS campo_01,
       '   <valrContabilNaoContribuinte>' || telva_fis.gia_decimal(sum(CASE WHEN x.nao_contribuinte THEN x.vc ELSE 0 END), 'ANEXOIII/SAIDAS', 'valrContabilNaoContribuinte') || '</valrContabilNaoContribuinte>' AS campo_02,
       '   <valrContabilContribuinte>' || telva_fis.gia_decimal(sum(CASE WHEN x.nao_contribuinte THEN 0 ELSE x.vc END), 'ANEXOIII/SAIDAS', 'valrContabilContribuinte') || '</valrContabilContribuinte>' AS campo_03,
       '   <valrBaseCalculoNaoContribuinte>' || telva_fis.gia_decimal(sum(CASE WHEN x.nao_contribuinte THEN x.bc ELSE 0 END), 'ANEXOIII/SAIDAS', 'valrBaseCalculoNaoContribuinte') || '</valrBaseCalculoNaoContribuinte>' AS campo_04,
       '   <valrBaseCalculoContribuinte>' || telva_fis.gia_decimal(sum(CASE WHEN x.nao_contribuinte THEN 0 ELSE x.bc END), 'ANEXOIII/SAIDAS', 'valrBaseCalculoContribuinte') || '</valrBaseCalculoContribuinte>' AS campo_05,
       '   <valrOutras>' || telva_fis.gia_decimal(sum(x.vo), 'ANEXOIII/SAIDAS', 'valrOutras') || '</valrOutras>' AS campo_06,
       '   <valrDemaisValores>' || telva_fis.gia_decimal(sum(x.vis), 'ANEXOIII/SAIDAS', 'valrDemaisValores') || '</valrDemaisValores>' AS campo_07,
       '   <valrIcmsCobradoPorSubstituicao>0.00</valrIcmsCobradoPorSubstituicao>' AS campo_08,
       '  </SAIDAS>' AS campo_09
  FROM (SELECT es.codigo_uf_gia, trunc(CAST(v.cfop AS numeric)) IN (6107, 6108, 6258, 6307, 6357) AS nao_contribuinte,
               COALESCE(v.valor_contabil, 0) AS vc, COALESCE(v.base_calculo_icms, 0) AS bc,
               COALESCE(v.valor_icms_outras, 0) AS vo, COALESCE(v.valor_icms_isentas, 0) AS vis
          FROM telva_fis.v_nota_saida_icms v
          JOIN telva_mat.estado es ON es.uf = v.uf
         WHERE COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
           AND COALESCE(v.isenta_valor_contabil, 0) <> 1
           AND v.data_emissao BETWEEN :data_inicial AND :data_final
/*GIA(I)*/ AND v.codigo_empresa = :codigo_empresa /*GIA(F)*/
/*GIA0210(R) AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa)) GIA0210(R)*/
           AND CAST(v.cfop AS numeric) > 6000 AND CAST(v.cfop AS numeric) < 7000) x
 GROUP BY x.codigo_uf_gia
 ORDER BY x.codigo_uf_gia
