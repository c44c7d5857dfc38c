/*PRG# 9136*/
-- Mato Grosso, annex III: interstate entries per partner state.
SELECT '  <ENTRADAS>' AS campo_00,
       '   <codgUfExtendida>' || COALESCE(CAST(es.codigo_uf_gia AS varchar), '') || '</codgUfExtendida>' AS campo_01,
       '   <valrContabil>' || telva_fis.gia_decimal(sum(COALESCE(v.valor_contabil, 0)), 'ANEXOIII/ENTRADAS', 'valrContabil') || '</valrContabil>' AS campo_02,
       '   <valrBaseCalculo>' || telva_fis.gia_decimal(sum(COALESCE(v.base_calculo_icms, 0)), 'ANEXOIII/ENTRADAS', 'valrBaseCalculo') || '</valrBaseCalculo>' AS campo_03,
       '   <valrOutras>' || telva_fis.gia_decimal(sum(COALESCE(v.valor_icms_outras, 0)), 'ANEXOIII/ENTRADAS', 'valrOutras') || '</valrOutras>' AS campo_04,
       '   <valrPetroleoEnergia>0.00</valrPetroleoEnergia>' AS campo_05,
       '   <valrOutrosProdutos>0.00</valrOutrosProdutos>' AS campo_06,
       '   <valrDemaisValores>' || telva_fis.gia_decimal(sum(COALESCE(v.valor_icms_isentas, 0)), 'ANEXOIII/ENTRADAS', 'valrDemaisValores') || '</valrDemaisValores>' AS campo_07,
       '  </ENTRADAS>' AS campo_08
  FROM telva_fis.v_nota_entrada_icms v
  JOIN telva_mat.estado es ON es.uf = v.uf
 WHERE COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
   AND v.data_saida_entrada BETWEEN :data_inicial AND :data_final
/*GIA(I)*/ AND v.codigo_empresa = :codigo_empresa /*GIA(F)*/
/*GIA0210(R) AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa)) GIA0210(R)*/
   AND CAST(v.cfop AS numeric) > 2000 AND CAST(v.cfop AS numeric) < 3000
 GROUP BY es.codigo_uf_gia
 ORDER BY es.codigo_uf_gia
