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
  SELECT CASE WHEN CAST(cfop AS numeric) = trunc(CAST(cfop AS numeric)) THEN to_char(CAST(cfop AS numeric), 'FM9999')
              ELSE to_char(CAST(cfop AS numeric), 'FM9999.9') END AS cfop,
         sum(COALESCE(valor_contabil, 0)) AS vc, sum(COALESCE(base_calculo_icms, 0)) AS bc, sum(COALESCE(valor_icms, 0)) AS vi,
         sum(COALESCE(valor_icms_isentas, 0)) AS vis, sum(COALESCE(valor_icms_outras, 0)) AS vo, sum(COALESCE(base_calculo_ipi, 0)) AS ipi
    FROM itens
   WHERE CAST(cfop AS numeric) <> 0
   GROUP BY 1
)
SELECT ' <ENTRADASSAIDAS>' AS campo_00,
       '  <codgCfop>' || replace(g.cfop, ' ', '') || '</codgCfop>' AS campo_01,
       '  <valrContabil>' || to_char(g.vc, 'FM9999999999999990.00') || '</valrContabil>' AS campo_02,
       '  <valrBaseCalculo>' || to_char(g.bc, 'FM9999999999999990.00') || '</valrBaseCalculo>' AS campo_03,
       '  <valrImposto>' || to_char(g.vi, 'FM9999999999999990.00') || '</valrImposto>' AS campo_04,
       '  <valrIsentasNaoTributadas>' || to_char(g.vis, 'FM9999999999999990.00') || '</valrIsentasNaoTributadas>' AS campo_05,
       '  <valrOutras>' || to_char(g.vo, 'FM9999999999999990.00') || '</valrOutras>' AS campo_06,
       '  <valrIpi>' || to_char(g.ipi, 'FM9999999999999990.00') || '</valrIpi>' AS campo_07,
       '  <valrImpostoRetido>0.00</valrImpostoRetido>' AS campo_08,
       ' </ENTRADASSAIDAS>' AS campo_09
  FROM g
 ORDER BY g.cfop
