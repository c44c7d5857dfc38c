/*PRG# 9121*/
-- Mato Grosso do Sul, type 01: operations per CFOP, partner state and ICMS rate.
SELECT '01' AS gia_tiponumero,
       telva_fis.campo_digitos(trunc(g.cfop), 4, '01', 'CFOP') AS cfop_codigo,
       telva_fis.gia_aliquota(g.aliquota, '01', 'CARGATRIBLIQUIDA') AS cargatribliquida,
       rpad(COALESCE(g.uf, ''), 2) AS uf_sigla,
       telva_fis.gia_valor(sum(g.valor_contabil), '01', 'VALORCONTABIL') AS valorcontabil,
       telva_fis.gia_valor(sum(g.base_calculo_icms), '01', 'BASECALCINTEGRAL') AS basecalcintegral,
       telva_fis.gia_valor(sum(g.valor_icms), '01', 'IMPOSTO') AS imposto,
       telva_fis.gia_valor(sum(g.valor_icms_isentas), '01', 'ISENTANAOTRIBUTADA') AS isentanaotributada,
       telva_fis.gia_valor(sum(g.valor_icms_outras), '01', 'OUTRAS') AS outras,
       telva_fis.gia_valor(sum(g.base_calculo_icms_st), '01', 'BASECALCSUBSTTRIB') AS basecalcsubsttrib,
       telva_fis.gia_valor(sum(g.valor_icms_st), '01', 'IMPOSTORETIDOSUBSTTRIB') AS impostoretidosubsttrib
  FROM (SELECT x.cfop, x.uf, x.aliquota, sum(x.valor_contabil) AS valor_contabil,
               sum(x.base_calculo_icms) AS base_calculo_icms, sum(x.valor_icms) AS valor_icms,
               sum(x.valor_icms_isentas) AS valor_icms_isentas, sum(x.valor_icms_outras) AS valor_icms_outras,
               sum(x.base_calculo_icms_st) AS base_calculo_icms_st, sum(x.valor_icms_st) AS valor_icms_st
          FROM (SELECT trunc(CAST(v.cfop AS numeric)) AS cfop, v.uf, COALESCE(v.aliquota_icms, 0) AS aliquota,
                       COALESCE(v.valor_contabil, 0) AS valor_contabil, COALESCE(v.base_calculo_icms, 0) AS base_calculo_icms,
                       COALESCE(v.valor_icms, 0) AS valor_icms, COALESCE(v.valor_icms_isentas, 0) AS valor_icms_isentas,
                       COALESCE(v.valor_icms_outras, 0) AS valor_icms_outras,
                       COALESCE(v.base_calculo_icms_st, 0) AS base_calculo_icms_st, COALESCE(v.valor_icms_st, 0) AS valor_icms_st,
                       v.uf_empresa
                  FROM telva_fis.v_nota_saida_icms v
                 WHERE COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G') AND COALESCE(v.cfop, '') <> ''
                   AND COALESCE(v.isenta_valor_contabil, 0) <> 1
                   AND v.data_emissao BETWEEN :data_inicial AND :data_final
/*GIA(I)*/         AND v.codigo_empresa = :codigo_empresa /*GIA(F)*/
/*GIA0210(R)       AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa)) GIA0210(R)*/
                UNION ALL
                SELECT trunc(CAST(v.cfop AS numeric)), v.uf, COALESCE(v.aliquota_icms, 0), COALESCE(v.valor_contabil, 0),
                       COALESCE(v.base_calculo_icms, 0), COALESCE(v.valor_icms, 0), COALESCE(v.valor_icms_isentas, 0),
                       COALESCE(v.valor_icms_outras, 0), COALESCE(v.base_calculo_icms_st, 0), COALESCE(v.valor_icms_st, 0),
                       v.uf_empresa
                  FROM telva_fis.v_nota_entrada_icms v
                 WHERE COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G') AND COALESCE(v.cfop, '') <> ''
                   AND v.data_saida_entrada BETWEEN :data_inicial AND :data_final
/*GIA(I)*/         AND v.codigo_empresa = :codigo_empresa /*GIA(F)*/
/*GIA0210(R)       AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa)) GIA0210(R)*/
               ) x
/*GIA(I)*/ WHERE x.cfop NOT IN (1602, 5602, 5927) /*GIA(F)*/
/*GIA0210(R) WHERE x.cfop NOT IN (1602, 5602) AND NOT (x.cfop = 5927 AND COALESCE(x.uf_empresa, '') <> 'SP') GIA0210(R)*/
         GROUP BY x.cfop, x.uf, x.aliquota
        HAVING sum(x.valor_contabil) + sum(x.base_calculo_icms) + sum(x.valor_icms) + sum(x.valor_icms_isentas)
             + sum(x.valor_icms_outras) + sum(x.valor_icms_st) <> 0) g
 GROUP BY g.cfop, g.aliquota, g.uf
 ORDER BY 2, 4, 3
