/* The operation natures (CFOP) of the items of the period written as item registers (entries of
   C100, C400, C500 and D500 by entry date; exits of C100, C500, D100 and D500 by issue date), not
   cancelled, denied or voided: every CFOP that C170 writes as its COD_NAT, named after the natures
   table (a CFOP the table lacks by its code). Ordered by code. From the items the run staged
   (Q_Registro0400 reads the same from the documents, for the layouts that stage nothing). */
SELECT DISTINCT /*PRG# 8819*/ '0400' reg, to_char(trunc(CAST(d.cfop AS numeric)), 'FM0000') cod_nat,
       COALESCE(NULLIF(trim(n.descricao), ''), 'CFOP ' || to_char(trunc(CAST(d.cfop AS numeric)), 'FM0000')) descr_nat
  FROM (SELECT DISTINCT d.cfop
          FROM telva_nfe.temp_efd_itens_0_010_013 d
         WHERE NOT d.cancelado
           AND d.geraregistroitem = 1
           AND ((d.tipo_documento = 0 AND d.registro_efd IN ('C100', 'C400', 'C500', 'D500'))
                OR (d.tipo_documento = 1 AND d.registro_efd IN ('C100', 'C500', 'D100', 'D500')))) d
  LEFT JOIN telva_mat.natureza_operacao n ON n.cfop = d.cfop
 WHERE NULLIF(trim(d.cfop), '') IS NOT NULL
 ORDER BY 2
