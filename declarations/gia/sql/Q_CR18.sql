/*PRG# 9107*/
-- Record 18: exempt exits of the CFOP to the Free Trade Zone of Manaus and free-trade areas.
SELECT '18' AS cr_zfm_alc,
/*GIA(I)*/ telva_fis.campo_digitos(n.documento, 6, '18', 'NF') AS nf, /*GIA(F)*/
/*GIA0210(R) telva_fis.campo_digitos(n.documento, 9, '18', 'NF') AS nf, GIA0210(R)*/
       to_char(n.data_emissao, 'YYYYMMDD') AS data,
       telva_fis.gia_valor(n.valor_total, '18', 'VALOR') AS valor,
       telva_fis.campo_digitos(COALESCE(CAST(NULLIF(telva.so_numero(n.cpf_cnpj), '') AS numeric), 0), 14, '18', 'CNPJ_DEST') AS cnpj_dest,
       telva_fis.campo_digitos(COALESCE(n.codigo_domicilio, 0), 5, '18', 'MUNICIPIO') AS municipio_dest
  FROM (SELECT DISTINCT v.id_nota_fiscal, v.documento, v.data_emissao, v.valor_total, v.cpf_cnpj,
               CAST(v.codigo_gia AS numeric) AS codigo_domicilio
          FROM telva_fis.v_nota_saida_icms v
          JOIN telva_mat.estado es ON es.uf = v.uf
         WHERE COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
           AND COALESCE(v.isenta_valor_contabil, 0) <> 1
           AND CAST(v.cfop AS numeric) > 6000 AND CAST(v.cfop AS numeric) < 7000
           AND left(v.cfop, 4) NOT IN ('6107', '6108')
/*GIA(I)*/ AND v.codigo_empresa = :codigo_empresa /*GIA(F)*/
/*GIA0210(R) AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(::codigo_empresa)) GIA0210(R)*/
           AND v.data_emissao BETWEEN :data_inicial AND :data_final
           AND es.codigo_uf_gia IN (1, 3, 4, 23, 24)
           AND to_char(es.codigo_uf_gia, 'FM00') = :UF
           AND v.codigo_gia IN (1, 105, 107, 255, 307, 605, 615, 9841, 9843, 9847, 99998, 301, 99999)
           AND COALESCE(v.valor_icms_isentas, 0) > 0
           AND btrim(CASE WHEN CAST(v.cfop AS numeric) = trunc(CAST(v.cfop AS numeric))
                          THEN to_char(CAST(v.cfop AS numeric), 'FM9999') ELSE to_char(CAST(v.cfop AS numeric), 'FM9999.9') END) = :CFOP) n
 ORDER BY n.documento
