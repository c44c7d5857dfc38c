/* The operation natures (CFOP) of the items of the period written as item registers (entries of
   C100, C400, C500 and D500 by entry date; exits of C100, C500, D100 and D500 by issue date), not
   cancelled, denied or voided: every CFOP that C170 writes as its COD_NAT, named after the natures
   table (a CFOP the table lacks by its code). Ordered by code. */
SELECT DISTINCT /*PRG# 8819*/ '0400' reg, telva_fis.efd_mascara(trunc(CAST(d.cfop AS numeric)), 'FM0000', 9999.5) cod_nat,
       COALESCE(NULLIF(trim(n.descricao), ''), 'CFOP ' || telva_fis.efd_mascara(trunc(CAST(d.cfop AS numeric)), 'FM0000', 9999.5)) descr_nat
  FROM (SELECT v.cfop
          FROM telva_fis.v_nota_entrada_icms v
         WHERE v.codigo_empresa = :codigo_empresa
           AND v.data_saida_entrada >= CAST(:data_inicial AS timestamp)
           AND v.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd IN ('C100', 'C400', 'C500', 'D500')
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND v.geraregistroitem = 1
        UNION
        SELECT v.cfop
          FROM telva_fis.v_nota_saida_icms v
         WHERE v.codigo_empresa = :codigo_empresa
           AND v.data_emissao >= CAST(:data_inicial AS timestamp)
           AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
           AND v.registro_efd IN ('C100', 'C500', 'D100', 'D500')
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND v.geraregistroitem = 1) d
  LEFT JOIN telva_mat.natureza_operacao n ON n.cfop = d.cfop
 WHERE NULLIF(trim(d.cfop), '') IS NOT NULL
 ORDER BY 2
