/* The operation natures (CFOP) that C170 writes as its COD_NAT, the only register of these
   layouts that names one: the CFOP of every item the run staged as written in C170, named after
   the natures table (a CFOP the table lacks by its code). Ordered by code. (Q_Registro0400 reads
   the documents themselves, for the layouts that stage nothing.) */
SELECT DISTINCT /*PRG# 8819*/ '0400' reg, telva_fis.efd_mascara(trunc(CAST(d.cfop AS numeric)), 'FM0000', 9999.5) cod_nat,
       COALESCE(NULLIF(trim(n.descricao), ''), 'CFOP ' || telva_fis.efd_mascara(trunc(CAST(d.cfop AS numeric)), 'FM0000', 9999.5)) descr_nat
  FROM (SELECT DISTINCT d.cfop
          FROM telva_nfe.temp_efd_itens_0_010_013 d
         WHERE d.em_c170) d
  LEFT JOIN telva_mat.natureza_operacao n ON n.cfop = d.cfop
 WHERE NULLIF(trim(d.cfop), '') IS NOT NULL
 ORDER BY 2
