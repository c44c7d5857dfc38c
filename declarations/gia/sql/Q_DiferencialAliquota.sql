/*PRG# 9124*/
-- Mato Grosso do Sul, type 04: the rate difference of the entries, south-east states (X) and others (Y).
SELECT '04' AS gia_tiponumero,
       telva_fis.gia_aliquota(max(CASE WHEN x.lado = 'X' THEN x.aliquota END), '04', 'ALIQUOTAX') AS aliquotax,
       telva_fis.gia_aliquota(max(CASE WHEN x.lado = 'Y' THEN x.aliquota END), '04', 'ALIQUOTAY') AS aliquotay,
       telva_fis.gia_valor(sum(CASE WHEN x.lado = 'X' THEN x.base ELSE 0 END), '04', 'BASECALCULOX') AS basecalculox,
       telva_fis.gia_valor(sum(CASE WHEN x.lado = 'Y' THEN x.base ELSE 0 END), '04', 'BASECALCULOY') AS basecalculoy,
       telva_fis.gia_valor(sum(CASE WHEN x.lado = 'X' THEN x.valor ELSE 0 END), '04', 'ICMSAPURADOX') AS icmsapuradox,
       telva_fis.gia_valor(sum(CASE WHEN x.lado = 'Y' THEN x.valor ELSE 0 END), '04', 'ICMSAPURADOY') AS icmsapuradoy
  FROM (SELECT CASE WHEN v.uf IN ('RS', 'SC', 'PR', 'SP', 'RJ', 'MG') THEN 'X' ELSE 'Y' END AS lado,
               COALESCE(v.aliquota_icms_diferencial, 0) AS aliquota, COALESCE(v.base_calculo_icms_diferencial, 0) AS base,
               COALESCE(v.valor_icms_diferencial, 0) AS valor
          FROM telva_fis.v_nota_entrada_icms v
         WHERE COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G') AND COALESCE(v.cfop, '') <> ''
           AND v.data_saida_entrada BETWEEN :data_inicial AND :data_final
/*GIA(I)*/ AND v.codigo_empresa = :codigo_empresa
           AND trunc(CAST(v.cfop AS numeric)) NOT IN (1602, 5602, 5927) /*GIA(F)*/
/*GIA0210(R) AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa))
           AND trunc(CAST(v.cfop AS numeric)) NOT IN (1602, 5602)
           AND NOT (trunc(CAST(v.cfop AS numeric)) = 5927 AND COALESCE(v.uf_empresa, '') <> 'SP') GIA0210(R)*/
           AND (COALESCE(v.base_calculo_icms_diferencial, 0) > 0 OR COALESCE(v.valor_icms_diferencial, 0) > 0)) x
HAVING count(1) > 0
