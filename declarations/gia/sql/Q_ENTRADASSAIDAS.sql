/*PRG# 9134*/
-- Mato Grosso, entries and exits per CFOP.
WITH itens AS (
  SELECT v.cfop, v.valor_contabil, v.base_calculo_icms, v.valor_icms, v.valor_icms_isentas, v.valor_icms_outras, v.base_calculo_ipi
    FROM telva_fis.v_nota_entrada_icms v
   WHERE COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G') AND COALESCE(v.cfop, '') <> ''
     AND v.data_saida_entrada BETWEEN :data_inicial AND :data_final
/*GIA(I)*/ AND v.codigo_empresa = :codigo_empresa /*GIA(F)*/
/*GIA0210(R) AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa)) GIA0210(R)*/
  UNION ALL
  SELECT v.cfop, v.valor_contabil, v.base_calculo_icms, v.valor_icms, v.valor_icms_isentas, v.valor_icms_outras, v.base_calculo_ipi
    FROM telva_fis.v_nota_saida_icms v
   WHERE COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G') AND COALESCE(v.cfop, '') <> ''
     AND v.data_emissao BETWEEN :data_inicial AND :data_final
/*GIA(I)*/ AND v.codigo_empresa = :codigo_empresa /*GIA(F)*/
/*GIA0210(R) AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa)) GIA0210(R)*/
), g AS (
  -- A CFOP of more than four digits would be written as "####": it stops the file.
  SELECT CASE WHEN telva_fis.campo_digitos(trunc(CAST(cfop AS numeric)), 4, 'ENTRADASSAIDAS', 'codgCfop') IS NULL THEN NULL
              WHEN CAST(cfop AS numeric) = trunc(CAST(cfop AS numeric)) THEN to_char(CAST(cfop AS numeric), 'FM9999')
              ELSE to_char(CAST(cfop AS numeric), 'FM9999.9') END AS cfop,
         sum(COALESCE(valor_contabil, 0)) AS vc, sum(COALESCE(base_calculo_icms, 0)) AS bc, sum(COALESCE(valor_icms, 0)) AS vi,
         sum(COALESCE(valor_icms_isentas, 0)) AS vis, sum(COALESCE(valor_icms_outras, 0)) AS vo, sum(COALESCE(base_calculo_ipi, 0)) AS ipi
    FROM itens
   WHERE CAST(cfop AS numeric) <> 0
   GROUP BY 1
)
SELECT ' <ENTRADASSAIDAS>' AS campo_00,
       '  <codgCfop>' || replace(g.cfop, ' ', '') || '</codgCfop>' AS campo_01,
       '  <valrContabil>' || telva_fis.gia_decimal(g.vc, 'ENTRADASSAIDAS', 'valrContabil') || '</valrContabil>' AS campo_02,
       '  <valrBaseCalculo>' || telva_fis.gia_decimal(g.bc, 'ENTRADASSAIDAS', 'valrBaseCalculo') || '</valrBaseCalculo>' AS campo_03,
       '  <valrImposto>' || telva_fis.gia_decimal(g.vi, 'ENTRADASSAIDAS', 'valrImposto') || '</valrImposto>' AS campo_04,
       '  <valrIsentasNaoTributadas>' || telva_fis.gia_decimal(g.vis, 'ENTRADASSAIDAS', 'valrIsentasNaoTributadas') || '</valrIsentasNaoTributadas>' AS campo_05,
       '  <valrOutras>' || telva_fis.gia_decimal(g.vo, 'ENTRADASSAIDAS', 'valrOutras') || '</valrOutras>' AS campo_06,
       '  <valrIpi>' || telva_fis.gia_decimal(g.ipi, 'ENTRADASSAIDAS', 'valrIpi') || '</valrIpi>' AS campo_07,
       '  <valrImpostoRetido>0.00</valrImpostoRetido>' AS campo_08,
       ' </ENTRADASSAIDAS>' AS campo_09
  FROM g
 ORDER BY g.cfop
