/*PRG# 9106*/
-- Record 14: interstate operations of the CFOP of the current record 10, per partner state.
-- Entries and exits both take the interstate CFOPs of either direction (2xxx and 6xxx): an
-- entry under an exit code, such as a transport taken in, is interstate too.
SELECT '14' AS cr_detalhes_interestaduais,
       telva_fis.campo_digitos(x.codigo_uf_gia, 2, '14', 'UF') AS uf,
       telva_fis.gia_valor(sum(x.valor_contabil), '14', 'VALOR_CONTABIL_1') AS valor_contabil_1,
       telva_fis.gia_valor(sum(x.base_calculo_icms), '14', 'BASE_CALCULO_1') AS base_calculo_1,
       '000000000000000' AS valor_contabil_2,
       '000000000000000' AS base_calculo_2,
       telva_fis.gia_valor(sum(x.valor_icms), '14', 'IMPOSTOS') AS impostos,
       telva_fis.gia_valor(sum(x.valor_icms_outras), '14', 'OUTRAS') AS outras,
       telva_fis.gia_valor(sum(CASE WHEN x.benef = 'BENEF' THEN x.valor_icms_st ELSE 0 END), '14', 'ICMS_COBRADO_ST') AS icms_cobrado_st,
       '000000000000000' AS petroleo_energia,
       telva_fis.gia_valor(sum(CASE WHEN x.benef = '0' THEN x.valor_icms_st ELSE 0 END), '14', 'OUTROS_PRODUTOS') AS outros_produtos,
       x.benef
  FROM (SELECT btrim(CASE WHEN CAST(v.cfop AS numeric) = trunc(CAST(v.cfop AS numeric))
                          THEN to_char(CAST(v.cfop AS numeric), 'FM9999') ELSE to_char(CAST(v.cfop AS numeric), 'FM9999.9') END) AS cfop,
               es.codigo_uf_gia, 'BENEF' AS benef, COALESCE(v.valor_contabil, 0) AS valor_contabil,
               COALESCE(v.base_calculo_icms, 0) AS base_calculo_icms, COALESCE(v.valor_icms, 0) AS valor_icms,
               COALESCE(v.valor_icms_outras, 0) AS valor_icms_outras, COALESCE(v.valor_icms_st, 0) AS valor_icms_st
          FROM telva_fis.v_nota_saida_icms v
          JOIN telva_mat.estado es ON es.uf = v.uf
         WHERE COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
           AND COALESCE(v.isenta_valor_contabil, 0) <> 1
           AND v.data_emissao BETWEEN :data_inicial AND :data_final
/*GIA(I)*/ AND v.codigo_empresa = :codigo_empresa /*GIA(F)*/
/*GIA0210(R) AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa)) GIA0210(R)*/
           AND (CAST(v.cfop AS numeric) > 2000 AND CAST(v.cfop AS numeric) < 3000
                OR CAST(v.cfop AS numeric) > 6000 AND CAST(v.cfop AS numeric) < 7000)
           AND COALESCE(es.codigo_uf_gia, 0) NOT IN (9, 11, 26)
        UNION ALL
        SELECT btrim(CASE WHEN CAST(v.cfop AS numeric) = trunc(CAST(v.cfop AS numeric))
                          THEN to_char(CAST(v.cfop AS numeric), 'FM9999') ELSE to_char(CAST(v.cfop AS numeric), 'FM9999.9') END),
               es.codigo_uf_gia, '0', COALESCE(v.valor_contabil, 0), COALESCE(v.base_calculo_icms, 0),
               COALESCE(v.valor_icms, 0),
/*GIA(I)*/     COALESCE(v.valor_icms_outras, 0), /*GIA(F)*/
/*GIA0210(R)   COALESCE(v.valor_icms_outras, 0) - COALESCE(ig.valor_ipi_outras_gia, 0), GIA0210(R)*/
               COALESCE(v.valor_icms_st, 0)
          FROM telva_fis.v_nota_entrada_icms v
          JOIN telva_mat.estado es ON es.uf = v.uf
/*GIA0210(R) LEFT JOIN telva_nfe.item_nota ig ON ig.id_item_nota = v.id_item_nota GIA0210(R)*/
         WHERE COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
           AND v.data_saida_entrada BETWEEN :data_inicial AND :data_final
/*GIA(I)*/ AND v.codigo_empresa = :codigo_empresa
           AND COALESCE(es.codigo_uf_gia, 0) NOT IN (9, 11, 26) /*GIA(F)*/
/*GIA0210(R) AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa))
           AND (COALESCE(es.codigo_uf_gia, 0) NOT IN (9, 11, 26)
                OR (es.codigo_uf_gia = 26 AND upper(COALESCE(v.especie, '')) = 'CTE' AND v.cfop LIKE '6%')) GIA0210(R)*/
           AND (CAST(v.cfop AS numeric) > 2000 AND CAST(v.cfop AS numeric) < 3000
                OR CAST(v.cfop AS numeric) > 6000 AND CAST(v.cfop AS numeric) < 7000)) x
 WHERE x.cfop = :CFOP
 GROUP BY x.cfop, x.codigo_uf_gia, x.benef
 ORDER BY 2
