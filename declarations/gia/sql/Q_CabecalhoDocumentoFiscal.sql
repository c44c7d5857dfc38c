/*PRG# 9103*/
-- A company without CNPJ writes zeros in its fields 3 and 13, so that the record keeps its width.
SELECT '05' AS cr_cabecalho,
       -- The layout cuts a registration longer than its 12 positions to its first 12.
       lpad(left(btrim(replace(replace(COALESCE(e.inscricao_estadual, ''), '.', ''), '-', '')), 12), 12, '0') AS ie,
       telva_fis.campo_digitos(COALESCE(CAST(NULLIF(telva.so_numero(COALESCE(e.cgc, '')), '') AS numeric), 0), 14, '05', 'CGC') AS cgc,
       '0000000' AS cnae,
       '01' AS regtrib,
       to_char(CAST(:data_inicial AS timestamp), 'YYYYMM') AS refgia,
       '000000' AS refinicial,
       '01' AS tipo,
       '1' AS movimento,
       '0' AS transmitida,
/*GIA(I)*/
       '000000000000000' AS saldocredperiodoant,
/*GIA(F)*/
/*GIA0210(R)
       -- Cut, not rounded, to the cent.
       telva_fis.gia_valor(trunc(COALESCE((SELECT sum(a.saldo_credor_periodo_anterior) FROM telva_fis.apuracao_icms a
                                            WHERE a.codigo_empresa = e.codigo_empresa
                                              AND a.data_inicial >= ::data_inicial AND a.data_final <= ::data_final), 0), 2),
                           '05', 'SALDOCREDPERIODOANT') AS saldocredperiodoant,
GIA0210(R)*/
       '000000000000000' AS saldocredperiodoantst,
       -- The company's own CNPJ, as field 3.
       telva_fis.campo_digitos(COALESCE(CAST(NULLIF(telva.so_numero(COALESCE(e.cgc, '')), '') AS numeric), 0), 14, '05', 'ORIGEMSOFTWARE') AS origemsoftware,
       '0' AS origempredig,
       '000000000000000' AS icmsfixper,
       repeat('0', 32) AS chaveinterna
  FROM telva_fis.empresa e
 WHERE e.codigo_empresa = :codigo_empresa
