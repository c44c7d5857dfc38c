/*PRG# 9105*/
-- Record 10: exits and entries of the period summed by the CFOP integer part. Preference 0210
-- takes an interstate CFOP (2xxx or 6xxx, entries and exits alike) of the states 09, 11 and 26
-- only where record 14 takes it too (an entry of a CT-e under a 6xxx code from 26), so that
-- the records 14 of a CFOP add up to its record 10.
SELECT '10' AS cr_cfop,
       telva_fis.gia_cfop(x.cfop, '10', 'CODIGO_NATUREZA_OPERACAO') AS codigo_natureza_operacao,
       telva_fis.gia_valor(sum(x.valor_contabil), '10', 'VALOR_CONTABIL') AS valor_contabil,
       telva_fis.gia_valor(sum(x.base_calculo_icms), '10', 'BASE_CALCULO') AS base_calculo,
       telva_fis.gia_valor(sum(x.valor_icms), '10', 'IMPOSTO') AS imposto,
       telva_fis.gia_valor(sum(x.valor_icms_isentas), '10', 'ISENTA') AS isenta,
       telva_fis.gia_valor(sum(x.valor_icms_outras), '10', 'OUTRAS') AS outras,
       '000000000000000' AS imposto_retido_st,
       telva_fis.gia_valor(sum(x.valor_icms_st), '10', 'IMP_RET_SUBSTITUTO_ST') AS imp_ret_substituto_st,
       telva_fis.gia_valor(sum(x.st_substituido), '10', 'IMP_RET_SUBSTITUIDO') AS imp_ret_substituido,
       telva_fis.gia_valor(sum(x.outros_impostos), '10', 'OUTROS_IMPOSTOS') AS outros_impostos,
       CAST(x.cfop AS varchar) AS cfop
  FROM (SELECT trunc(CAST(v.cfop AS numeric)) AS cfop, COALESCE(v.valor_contabil, 0) AS valor_contabil,
               COALESCE(v.base_calculo_icms, 0) AS base_calculo_icms, COALESCE(v.valor_icms, 0) AS valor_icms,
               COALESCE(v.valor_icms_isentas, 0) AS valor_icms_isentas, COALESCE(v.valor_icms_outras, 0) AS valor_icms_outras,
               COALESCE(v.valor_icms_st, 0) AS valor_icms_st, 0 AS st_substituido,
/*GIA(I)*/     0 AS outros_impostos /*GIA(F)*/
/*GIA0210(R)   COALESCE(v.vlr_ipi_item, 0) AS outros_impostos GIA0210(R)*/
          FROM telva_fis.v_nota_saida_icms v
/*GIA0210(R)  JOIN telva_mat.estado es ON es.uf = v.uf GIA0210(R)*/
         WHERE COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
           AND COALESCE(v.isenta_valor_contabil, 0) <> 1
           AND v.data_emissao BETWEEN :data_inicial AND :data_final
           AND COALESCE(v.cfop, '') <> ''
/*GIA(I)*/ AND v.codigo_empresa = :codigo_empresa
           AND trunc(CAST(v.cfop AS numeric)) NOT IN (1602, 5602, 5927) /*GIA(F)*/
/*GIA0210(R) AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa))
           AND trunc(CAST(v.cfop AS numeric)) NOT IN (1602, 5602)
           AND NOT (trunc(CAST(v.cfop AS numeric)) = 5927 AND COALESCE(v.uf_empresa, '') <> 'SP')
           AND NOT ((CAST(v.cfop AS numeric) > 2000 AND CAST(v.cfop AS numeric) < 3000
                     OR CAST(v.cfop AS numeric) > 6000 AND CAST(v.cfop AS numeric) < 7000)
                    AND COALESCE(es.codigo_uf_gia, 0) IN (9, 11, 26))
GIA0210(R)*/
           AND COALESCE(v.valor_contabil, 0) + COALESCE(v.base_calculo_icms, 0) + COALESCE(v.valor_icms, 0)
             + COALESCE(v.valor_icms_isentas, 0) + COALESCE(v.valor_icms_outras, 0) + COALESCE(v.valor_icms_st, 0) <> 0
        UNION ALL
        SELECT trunc(CAST(v.cfop AS numeric)), COALESCE(v.valor_contabil, 0), COALESCE(v.base_calculo_icms, 0),
               COALESCE(v.valor_icms, 0), COALESCE(v.valor_icms_isentas, 0),
/*GIA(I)*/     COALESCE(v.valor_icms_outras, 0), 0, 0, 0 /*GIA(F)*/
/*GIA0210(R)   COALESCE(ig.valor_icms_outras_gia, 0) - COALESCE(ig.valor_ipi_outras_gia, 0), 0,
               COALESCE(ig.valor_icms_st_substituido, 0), COALESCE(ig.valor_ipi_outras_gia, 0) GIA0210(R)*/
          FROM telva_fis.v_nota_entrada_icms v
/*GIA0210(R)  JOIN telva_mat.estado es ON es.uf = v.uf
          LEFT JOIN telva_nfe.item_nota ig ON ig.id_item_nota = v.id_item_nota GIA0210(R)*/
         WHERE COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
           AND v.data_saida_entrada BETWEEN :data_inicial AND :data_final
           AND COALESCE(v.cfop, '') <> ''
/*GIA(I)*/ AND v.codigo_empresa = :codigo_empresa
           AND trunc(CAST(v.cfop AS numeric)) NOT IN (1602, 5602, 5927) /*GIA(F)*/
/*GIA0210(R) AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa))
           AND trunc(CAST(v.cfop AS numeric)) NOT IN (1602, 5602)
           AND NOT ((CAST(v.cfop AS numeric) > 2000 AND CAST(v.cfop AS numeric) < 3000
                     OR CAST(v.cfop AS numeric) > 6000 AND CAST(v.cfop AS numeric) < 7000)
                    AND COALESCE(es.codigo_uf_gia, 0) IN (9, 11, 26)
                    AND NOT (es.codigo_uf_gia = 26 AND upper(COALESCE(v.especie, '')) = 'CTE' AND v.cfop LIKE '6%'))
GIA0210(R)*/
           AND COALESCE(v.valor_contabil, 0) + COALESCE(v.base_calculo_icms, 0) + COALESCE(v.valor_icms, 0)
             + COALESCE(v.valor_icms_isentas, 0) + COALESCE(v.valor_icms_outras, 0) <> 0) x
 GROUP BY x.cfop
 ORDER BY 2
