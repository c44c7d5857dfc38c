/* The operation natures (CFOP) that C170 writes as its COD_NAT, the one register that names a
   nature: of the items of C100 with a quantity (entries by entry date, exits by issue date), not
   cancelled, denied or voided, and not of an NFC-e, which has no C170 in these layouts; named
   after the natures table (a CFOP the table lacks by its code). Ordered by code. */
SELECT DISTINCT /*PRG# 8819*/ '0400' reg, telva_fis.efd_mascara(trunc(CAST(d.cfop AS numeric)), 'FM0000', 9999.5) cod_nat,
       COALESCE(NULLIF(trim(n.descricao), ''), 'CFOP ' || telva_fis.efd_mascara(trunc(CAST(d.cfop AS numeric)), 'FM0000', 9999.5)) descr_nat
  FROM (SELECT v.cfop
          FROM telva_fis.v_nota_entrada_icms v
         WHERE v.codigo_empresa = :codigo_empresa
           AND v.data_saida_entrada >= CAST(:data_inicial AS timestamp)
           AND v.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = 'C100'
           AND COALESCE(trim(v.modelo), '') <> '65'
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND v.geraregistroitem = 1
           AND trunc(v.quantidade, 3) > 0
        UNION
        SELECT v.cfop
          FROM telva_fis.v_nota_saida_icms v
         WHERE v.codigo_empresa = :codigo_empresa
           AND v.data_emissao >= CAST(:data_inicial AS timestamp)
           AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd = 'C100'
           AND COALESCE(trim(v.modelo), '') <> '65'
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND v.geraregistroitem = 1
           AND trunc(v.quantidade, 3) > 0) d
  LEFT JOIN telva_mat.natureza_operacao n ON n.cfop = d.cfop
 WHERE NULLIF(trim(d.cfop), '') IS NOT NULL
 ORDER BY 2
